// Paper, trays and media, and how the job is released.
#include "cpsui/normal/ticket/vocabulary/feature_rows.h"

namespace orbelis::plugin {
namespace {

constexpr OptionRow kPaperOrientationOptions[] = {{"Portrait", 1}, {"Landscape", 2}};
constexpr OptionRow kPaperSizes[] = {{"NorthAmericaLetter", 1, "Letter"}, {"LETTERPLUS", 59, "LetterPlus"}, {"NorthAmericaLegal", 5, "Legal"}, {"NorthAmericaStatement", 6, "Statement"}, {"NorthAmericaExecutive", 7, "Executive"}, {"ISOA3", 8, "A3"}, {"ISOA4", 9, "A4"}, {"ISOA5", 11, "A5"}, {"JISB4", 12, "B4_JIS"}, {"JISB5", 13, "B5_JIS"}, {"FOLIOWIN", 14, "Folio_win"}, {"NorthAmericaNumber10Envelope", 20, "Envelope10"}, {"ISODLEnvelope", 27, "EnvelopeDL"}, {"ISOC5Envelope", 28, "EnvelopeC5"}, {"ISOC6Envelope", 31, "EnvelopeC6"}, {"NorthAmericaMonarchEnvelope", 37, "EnvelopeMonarch"}, {"CHOUKEI3", 73, "EnvelopeChou3"}, {"CHOUKEI4", 74, "EnvelopeChou4"}, {"JapanYou4Envelope", 91, "EnvelopeYou4"}, {"JapanHagakiPostcard", 43, "JpnPostcard"}, {"JPOST", 69, "JpnPostcardD"}, {"JapanDoubleHagakiPostcardRotated", 82, "JpnPostcardD_R"}, {"A3Wide", 266}, {"ISOB5", 267, "B5_ISO"}, {"SPFOLIO", 268, "SP_Folio"}, {"GOVTLEGAL", 269, "GovernmentLegal"}, {"GOVTLETTER", 270, "GovernmentLetter"}, {"FOOLSCAP", 271, "Foolscap"}, {"UKQUARTO", 272, "UKQuarto"}, {"KAI8", 273, "Kai8"}, {"KAI16", 274, "Kai16"}, {"KAI32", 275, "Kai32"}, {"ROC16K", 279, "16K"}, {"P8X10", 276, "8x10inch"}, {"NorthAmerica11x17", 17, "11x17inch"}, {"P12X18", 278, "12x18inch"}, {"FOLIO", 280, "Folio"}, {"WIDEA3", 266, "A3W"}, {"WIDEP11X17", 509, "11x17W"}, {"P220MMX330MM", 503, "220330mm"}, {"NorthAmerica4x6", 283, "4x6PostCard"}, {"INVOICE", 6, "5half8half"}, {"WIDEP5HALFX8HALF", 511, "5half8halfW"}, {"EXECUTIVE", 500, "7qtr10half"}, {"P8HALFX11", 1, "8half11"}, {"WIDEP8HALFX11", 510, "8half11W"}, {"P8HALFX13", 269, "8half13"}, {"P8HALFX14", 5, "8half14"}, {"P8QUATX13", 502, "8qtr13"}, {"P8EIGHTHX13QUAT", 501, "8hq13qtr"}, {"ROC8K", 281, "8K"}, {"P8X13", 271, "8x13"}, {"WIDEA4", 505, "A4W"}, {"WIDEA5", 506, "A5W"}, {"ISOA6", 70, "A6"}, {"WIDEB4", 507, "B4W"}, {"WIDEB5", 508, "B5W"}, {"JISB6", 88, "B6"}, {"FBA4TAB", 9, "A4Tab"}, {"FBLETTERTAB", 1, "8half11Tab"}, {"UserPaper", 256}, {"JapanYou3Envelope", 314, "EnvelopeYou3"}, {"JapanKaku1Envelope", 315, "JENV_KAKU1"}, {"JapanKaku2Envelope", 71, "JENV_KAKU2"}, {"JapanKaku3Envelope", 72, "JENV_KAKU3"}, {"ISOC4Envelope", 30, "ENV_C4"},};
constexpr OptionRow kOutputPaperChoices[] = {{"UsePaperSize", 357}, {"PaperSizeTwice", 358}, {"NearyPaperSize", 356, "OutPaperAuto"}};
constexpr OptionRow kScalingOptions[] = {{"Auto", 1}, {"Manual", 0}};
constexpr OptionRow kInputTrayOptions[] = {{"AutoSelect", 0, "InTrayAuto"}, {"TRAY1", 0, "InTray1"}, {"TRAY2", 0, "InTray2"}, {"TRAY3", 0, "InTray3"}, {"TRAY4", 0, "InTray4"}, {"TRAY5", 0, "InTray5"}, {"LCT", 0, "InTrayLCT"}, {"Manual", 0, "InTrayManual"},};
constexpr OptionRow kMediaTypes[] = {{"Auto", 256, "MediaTypeAuto"}, {"Nosetting", 256}, {"Plain", 257}, {"OHP", 265}, {"OHP2", 278}, {"Coated", 264}, {"Recycled", 258}, {"Recycled_2nd", 323}, {"PlainEx", 311}, {"PlainEx_2nd", 312}, {"Thick1", 258}, {"Thick2", 260}, {"Thick3", 261}, {"Labels", 268}, {"Postcard", 269}, {"Envelope", 270}, {"Letterhead", 277}, {"SingleSided", 267}, {"CoatedA", 281}, {"CoatedB", 297}, {"Fine", 260}, {"BookNews", 261}, {"Embossed", 300}, {"User", 263}, {"BlankInsert", 264}, {"Thin", 280}, {"Thin_2nd", 308}, {"PlainPaper2nd", 269}, {"Thick1_2nd", 284}, {"Thick2_2nd", 272}, {"Thick3_2nd", 286}, {"Special", 268}, {"Color", 266}, {"Thick1Plus", 259}, {"Thick4", 262}, {"Thick1Plus_2nd", 271}, {"Thick4_2nd", 274}, {"CustomMedia01", 1001}, {"CustomMedia02", 1002}, {"CustomMedia03", 1003}, {"CustomMedia04", 1004}, {"CustomMedia05", 1005}, {"CustomMedia06", 1006}, {"CustomMedia07", 1007}, {"CustomMedia08", 1008}, {"CustomMedia09", 1009}, {"CustomMedia10", 1010}, {"CustomMedia11", 1011}, {"CustomMedia12", 1012}, {"CustomMedia13", 1013}, {"CustomMedia14", 1014}, {"CustomMedia15", 1015}, {"CustomMedia16", 1016}, {"CustomMedia17", 1017}, {"CustomMedia18", 1018}, {"CustomMedia19", 1019}, {"CustomMedia20", 1020}, {"CustomMedia01_2nd", 1021}, {"CustomMedia02_2nd", 1022}, {"CustomMedia03_2nd", 1023}, {"CustomMedia04_2nd", 1024}, {"CustomMedia05_2nd", 1025}, {"CustomMedia06_2nd", 1026}, {"CustomMedia07_2nd", 1027}, {"CustomMedia08_2nd", 1028}, {"CustomMedia09_2nd", 1029}, {"CustomMedia10_2nd", 1030}, {"CustomMedia11_2nd", 1031}, {"CustomMedia12_2nd", 1032}, {"CustomMedia13_2nd", 1033}, {"CustomMedia14_2nd", 1034}, {"CustomMedia15_2nd", 1035}, {"CustomMedia16_2nd", 1036}, {"CustomMedia17_2nd", 1037}, {"CustomMedia18_2nd", 1038}, {"CustomMedia19_2nd", 1039}, {"CustomMedia20_2nd", 1040},};
constexpr OptionRow kMediaWeightOptions[] = {{"NoSet", 257, "NoSettingW"}, {"Weight50_61", 258}, {"Weight62_71", 259}, {"Weight72_91", 260}, {"Weight92_130", 261}, {"Weight131_161", 262}, {"Weight162_209", 263}, {"Weight210_244", 264}, {"Weight245_300", 265},};
constexpr OptionRow kMediaColorOptions[] = {{"NoSet", 257, "ColorNoSet"}, {"White", 258}, {"Clear", 259}, {"Yellow", 260}, {"Pink", 261}, {"Blue", 262}, {"Green", 263},};
constexpr OptionRow kPrePunchedOptions[] = {{"OFF", 0, "Punch_OFF"}, {"ON", 1, "Punch_ON"}};
constexpr OptionRow kCollateOptions[] = {{"OFF", 0, "CollateOFF"}, {"ON", 1, "CollateON"}};
constexpr OptionRow kPrintPositionOptions[] = {{"TopEdge", 0}, {"Center", 1}, {"BackEdge", 2}};
constexpr OptionRow kOutputMethodOptions[] = {{"NormalPrint", 0}, {"SecurePrint", 3}, {"SaveBox", 7}, {"SaveBoxAndPrint", 8}, {"WaitMode", 9}, {"ProofAndPrint", 10}, {"TouchAndPrint", 11}, {"ProofAndPrint_1stSheet", 12}, {"HoldPrint", 13},};
constexpr OptionRow kPaperOption1Options[] = {{"OFF", 0, "PaperOption1OFF"}, {"ON", 1, "PaperOption1ON"}};
constexpr OptionRow kPaperOption2Options[] = {{"OFF", 0, "PaperOption2OFF"}, {"ON", 1, "PaperOption2ON"}};
constexpr OptionRow kDefaultMediaTypeWeightUnitDocOptions[] = {{"WeightUnit_g_m2", 0}, {"WeightUnit_kg_46x1000", 1}, {"WeightUnit_kg_Ax1000", 2}, {"WeightUnit_kg_Bx1000", 3}, {"WeightUnit_kg_kikux1000", 4}, {"WeightUnit_Lb_Bondx500", 5}, {"WeightUnit_Lb_Bookx500", 6}, {"WeightUnit_Lb_Brstlx500", 7}, {"WeightUnit_Lb_Cvrxl500", 8}, {"WeightUnit_Lb_Indexx500", 9}, {"WeightUnit_Lb_Tagx500", 10},};

constexpr FeatureRow kFeatures[] = {
    Choice("PageQVdmPaperOrientation", DOC_FIELD(nOrientation), "Orientation", kPaperOrientationOptions),
    DeviceChoice("PageQVdmPaperSize", DOC_FIELD(nPaperSize), "PaperSize", kPaperSizes).As(Treatment::InputPaper),
    Choice("PageQVdmOrgUserPaperSettingUnit", DOC_FIELD(byUnitInUserDefPaper), "UserPaper_Unit", kUnits),
    Number("PageQVdmOrgUserPaperSettingWidthMM", DOC_FIELD(sizInUserDefPaperMM.cx), "UserPaper_Width", {900, 3111, 2100}, "1/10 mm").As(Treatment::UserPaperWidth),
    Number("PageQVdmOrgUserPaperSettingLengthMM", DOC_FIELD(sizInUserDefPaperMM.cy), "UserPaper_Length", {1397, 12000, 2970}, "1/10 mm").As(Treatment::UserPaperLength),
    Number("PageQVdmOrgUserPaperSettingWidth", DOC_FIELD(sizInUserDefPaperIN.cx), "UserPaper_Width", {3544, 12248, 8268}, "1/1000 inch").As(Treatment::UserPaperInches),
    Number("PageQVdmOrgUserPaperSettingLength", DOC_FIELD(sizInUserDefPaperIN.cy), "UserPaper_Length", {5500, 18000, 11693}, "1/1000 inch").As(Treatment::UserPaperInches),
    DeviceChoice("PageQVdmOutputPaperSize", DOC_FIELD(nOutPaperSize), "OutPaperSize", kOutputPaperChoices).As(Treatment::OutputPaper),
    DeviceChoice("PageQVdmOutputHalfPaperSize", kComputed, "XPS_OutHalfPaperSize").As(Treatment::HalfPaper),
    Choice("PageQVdmOutUserPaperSettingUnit", DOC_FIELD(byUnitOutUserDefPaper), "UserPaper_Unit", kUnits),
    Number("PageQVdmOutUserPaperSettingWidthMM", DOC_FIELD(sizOutUserDefPaperMM.cx), "UserPaper_Width", {100, 1000, 0}, "mm"),
    Number("PageQVdmOutUserPaperSettingLengthMM", DOC_FIELD(sizOutUserDefPaperMM.cy), "UserPaper_Length", {100, 1000, 0}, "mm"),
    Number("PageQVdmOutUserPaperSettingWidth", DOC_FIELD(sizOutUserDefPaperIN.cx), "UserPaper_Width", {3544, 11693, 8268}, "1/1000 inch").As(Treatment::UserPaperInches),
    Number("PageQVdmOutUserPaperSettingLength", DOC_FIELD(sizOutUserDefPaperIN.cy), "UserPaper_Length", {5500, 18000, 11693}, "1/1000 inch").As(Treatment::UserPaperInches),
    Switch("PageQVdmFullBleed", DOC_FIELD(bFullBleed), "FullBleed"),
    Choice("PageQVdmScaling", DOC_FIELD(bScaleAuto), "ZoomValue", kScalingOptions),
    Number("PageQVdmScalingScale", DOC_FIELD(nScale), "Zoom", {25, 400, 100}, "Percent").Under("PageQVdmScaling"),
    DeviceChoice("PageQVdmInputTray", DOC_FIELD(nDefaultSource), "InTray", kInputTrayOptions).As(Treatment::InputTray),
    DeviceChoice("PageQVdmMediaType", DOC_FIELD(nMediaType), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTrayAuto_MediaType", DOC_FIELD(PTInfoAuto.nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTrayAuto_MediaWeight", DOC_FIELD(PTInfoAuto.nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTrayAuto_MediaColor", DOC_FIELD(PTInfoAuto.nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTrayAuto_PrePunched", DOC_FIELD(PTInfoAuto.nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0000_MediaType", DOC_FIELD(PTInfoEach[0].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0000_MediaWeight", DOC_FIELD(PTInfoEach[0].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0000_MediaColor", DOC_FIELD(PTInfoEach[0].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0000_PrePunched", DOC_FIELD(PTInfoEach[0].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0001_MediaType", DOC_FIELD(PTInfoEach[1].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0001_MediaWeight", DOC_FIELD(PTInfoEach[1].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0001_MediaColor", DOC_FIELD(PTInfoEach[1].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0001_PrePunched", DOC_FIELD(PTInfoEach[1].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0002_MediaType", DOC_FIELD(PTInfoEach[2].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0002_MediaWeight", DOC_FIELD(PTInfoEach[2].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0002_MediaColor", DOC_FIELD(PTInfoEach[2].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0002_PrePunched", DOC_FIELD(PTInfoEach[2].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0003_MediaType", DOC_FIELD(PTInfoEach[3].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0003_MediaWeight", DOC_FIELD(PTInfoEach[3].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0003_MediaColor", DOC_FIELD(PTInfoEach[3].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0003_PrePunched", DOC_FIELD(PTInfoEach[3].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0004_MediaType", DOC_FIELD(PTInfoEach[4].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0004_MediaWeight", DOC_FIELD(PTInfoEach[4].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0004_MediaColor", DOC_FIELD(PTInfoEach[4].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0004_PrePunched", DOC_FIELD(PTInfoEach[4].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0005_MediaType", DOC_FIELD(PTInfoEach[5].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0005_MediaWeight", DOC_FIELD(PTInfoEach[5].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0005_MediaColor", DOC_FIELD(PTInfoEach[5].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0005_PrePunched", DOC_FIELD(PTInfoEach[5].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0006_MediaType", DOC_FIELD(PTInfoEach[6].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0006_MediaWeight", DOC_FIELD(PTInfoEach[6].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0006_MediaColor", DOC_FIELD(PTInfoEach[6].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0006_PrePunched", DOC_FIELD(PTInfoEach[6].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0007_MediaType", DOC_FIELD(PTInfoEach[7].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0007_MediaWeight", DOC_FIELD(PTInfoEach[7].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0007_MediaColor", DOC_FIELD(PTInfoEach[7].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0007_PrePunched", DOC_FIELD(PTInfoEach[7].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0008_MediaType", DOC_FIELD(PTInfoEach[8].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0008_MediaWeight", DOC_FIELD(PTInfoEach[8].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0008_MediaColor", DOC_FIELD(PTInfoEach[8].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0008_PrePunched", DOC_FIELD(PTInfoEach[8].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    DeviceChoice("JobQVdmTray0009_MediaType", DOC_FIELD(PTInfoEach[9].nPaperType2), "MediaType", kMediaTypes),
    DeviceChoice("JobQVdmTray0009_MediaWeight", DOC_FIELD(PTInfoEach[9].nPaperWeight), "MediaWeight", kMediaWeightOptions),
    DeviceChoice("JobQVdmTray0009_MediaColor", DOC_FIELD(PTInfoEach[9].nPaperColor), "MediaColor", kMediaColorOptions),
    DeviceChoice("JobQVdmTray0009_PrePunched", DOC_FIELD(PTInfoEach[9].nPaperPrePunched), "MediaPrePunched", kPrePunchedOptions),
    Number("PageQVdmCopies", DOC_FIELD(nCopies), "Copies", {1, 9999, 1}, "Copies"),
    DeviceChoice("JobQVdmCollate", DOC_FIELD(bCollate), "Collate", kCollateOptions),
    Switch("JobQVdmOffset", DOC_FIELD(bJobOffset), "JobOffset"),
    Choice("JobQVdmPrintPosition", DOC_FIELD(nPrintPosition), "PrintPosition", kPrintPositionOptions),
    DeviceChoice("JobQVdmOutputMethod", DOC_FIELD(nOutputMethod), "OutputMethod", kOutputMethodOptions),
    Text("JobQVdmBoxFileName", DOC_FIELD(BoxFileName), "BoxFileName", {0, 30}, "charactors"),
    Text("JobQVdmBoxNum", DOC_FIELD(BoxNum), "BoxNum", {0, 16}),
    DeviceChoice("PageQVdmPaperOption1", DOC_FIELD(bPaperOption1), "PaperOption1", kPaperOption1Options),
    DeviceChoice("PageQVdmPaperOption2", DOC_FIELD(bPaperOption2), "PaperOption2", kPaperOption2Options),
    Switch("JobQVdmSingleSignOn", DOC_FIELD(nSingleSignOn), "SingleSignOn"),
    Text("JobQVdmAuthenticationServerTreeDomainNameText", DOC_FIELD(szTreeDomainName), "TreeDomainName", {0, 81}, "characters"),
    Text("JobQVdmAuthenticationServerExpenseCodeText", DOC_FIELD(szExpenseCode), "ExpenseCode", {0, 9}),
    Text("JobQVdmAuthenticationServerExpenseCodePasswordText", DOC_FIELD(ExpenseCodePassword.bytes), "ExpenseCodePassword", {0, 72}).Unlisted(),
    Number("JobQVdmAuthenticationServerExpenseCodePasswordLength", DOC_FIELD(ExpenseCodePassword.length), "ExpenseCodePassword", {0, 72, 0}, "Length").As(Treatment::NotReadBack),
    Choice("JobQVdmDefaultMediaTypeWeightUnitDoc", DOC_FIELD(nMediaWeightUnit), "MediaType_WeightUnitDoc", kDefaultMediaTypeWeightUnitDocOptions),
};

}  // namespace

std::span<const FeatureRow> PaperFeatures() {
    return kFeatures;
}

}  // namespace orbelis::plugin
