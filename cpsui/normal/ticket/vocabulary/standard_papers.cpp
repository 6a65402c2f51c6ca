#include "cpsui/normal/ticket/vocabulary/vocabulary.h"

namespace orbelis::plugin {
namespace {

constexpr StandardPaper kStandardPapers[] = {
    {"NorthAmericaLetter", 21590, 27940},
    {"LETTERPLUS", 21590, 32230},
    {"NorthAmericaLegal", 21590, 35560},
    {"NorthAmericaStatement", 13970, 21590},
    {"NorthAmericaExecutive", 18410, 26670},
    {"ISOA3", 29700, 42000},
    {"ISOA4", 21000, 29700},
    {"ISOA5", 14800, 21000},
    {"JISB4", 25700, 36400},
    {"JISB5", 18200, 25700},
    {"FOLIOWIN", 21590, 33020},
    {"NorthAmericaNumber10Envelope", 10470, 24130},
    {"ISODLEnvelope", 11000, 22000},
    {"ISOC5Envelope", 16200, 22900},
    {"ISOC6Envelope", 11400, 16200},
    {"NorthAmericaMonarchEnvelope", 9840, 19050},
    {"CHOUKEI3", 12000, 23500},
    {"CHOUKEI4", 9000, 20500},
    {"JapanYou4Envelope", 10500, 23500},
    {"JapanHagakiPostcard", 10000, 14800},
    {"JPOST", 20000, 14800},
    {"JapanDoubleHagakiPostcardRotated", 14800, 20000},
    {"A3Wide", 31100, 45700},
    {"ISOB5", 17600, 25000},
    {"SPFOLIO", 21590, 32230},
    {"GOVTLEGAL", 21590, 33020},
    {"GOVTLETTER", 20320, 26670},
    {"FOOLSCAP", 20320, 33020},
    {"UKQUARTO", 20320, 25400},
    {"KAI8", 26000, 37000},
    {"KAI16", 18500, 26000},
    {"KAI32", 13000, 18500},
    {"ROC16K", 19500, 27000},
    {"P8X10", 20320, 25400},
    {"NorthAmerica11x17", 27940, 43180},
    {"P12X18", 30480, 45720},
    {"FOLIO", 21000, 33000},
    {"WIDEA3", 30220, 42520},
    {"WIDEP11X17", 27940, 43180},
    {"P220MMX330MM", 22000, 33000},
    {"NorthAmerica4x6", 10160, 15240},
    {"INVOICE", 13970, 21590},
    {"WIDEP5HALFX8HALF", 14490, 22110},
    {"EXECUTIVE", 18420, 26670},
    {"P8HALFX11", 21590, 27940},
    {"WIDEP8HALFX11", 22110, 28460},
    {"P8HALFX13", 21590, 33020},
    {"P8HALFX14", 21590, 35560},
    {"P8QUATX13", 20955, 33020},
    {"P8EIGHTHX13QUAT", 20637, 33655},
    {"ROC8K", 27000, 39000},
    {"P8X13", 20320, 33020},
    {"WIDEA4", 21520, 30220},
    {"WIDEA5", 15320, 21520},
    {"ISOA6", 10500, 14800},
    {"WIDEB4", 26220, 36920},
    {"WIDEB5", 18720, 26220},
    {"JISB6", 12850, 18200},
    {"FBA4TAB", 22250, 29700, 0},
    {"FBLETTERTAB", 22840, 27940, 0},
    {"UserPaper", 21000, 29700},
    {"JapanYou3Envelope", 9800, 14800},
    {"JapanKaku1Envelope", 27000, 38200},
    {"JapanKaku2Envelope", 24000, 33200},
    {"JapanKaku3Envelope", 21600, 27700},
    {"ISOC4Envelope", 22900, 32400},
};

}  // namespace

const StandardPaper* FindStandardPaper(std::string_view option) {
    const auto* paper = std::ranges::find(kStandardPapers, option, &StandardPaper::option);
    return paper == std::end(kStandardPapers) ? nullptr : paper;
}

}  // namespace orbelis::plugin
