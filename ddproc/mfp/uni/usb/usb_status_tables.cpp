/*
 * Turns the key and value pairs of a device's status reply into option keywords, purely as
 * constant data with no lookup logic. An option row ties a feature name to its candidates, each
 * with one condition and the option it stands for, while the tray rows and media maps translate
 * what is reported per tray. Candidates and entries are ordered: a default, or an entry whose
 * empty fields accept anything, comes after the more specific ones it would otherwise hide. The
 * arrays are private to this unit and leave it only as read-only spans through the functions at
 * the end.
 */
#include "ddproc/mfp/uni/usb/usb_status_tables.h"

namespace orbelis::usb {
namespace {

// There is no default here, so a MODEL value outside these codes yields no candidate. The series
// mark counts as well as the value: T32 stands for OpMachine10 under seriesname_a, but has no
// entry under seriesname_b.
constexpr OptionCandidate kOpMachine[] = {
    {kSeriesB, {"MODEL", "R14"}, "OpMachine1"},  {kSeriesB, {"MODEL", "R05"}, "OpMachine2"},
    {kSeriesB, {"MODEL", "R96"}, "OpMachine3"},  {kSeriesA, {"MODEL", "T41"}, "OpMachine9"},
    {kSeriesA, {"MODEL", "T32"}, "OpMachine10"}, {kSeriesA, {"MODEL", "T23"}, "OpMachine11"},
};

// The same key is listed once per generation, so a new phase has to be added to each generation
// that needs it. In the series tables seriesname_a has an entry for ULMAR4TH alone, so ULMAR2ND
// there is left with the default, OpMPhase1, while seriesname_b gives OpMPhase2. The plain
// candidates carry an empty mark because they hold for every series.
constexpr OptionCandidate kOpMachinePhase[] = {
    {kSeriesA, {"FWVERSION", "ULMAR4TH"}, "OpMPhase4", Generation::SeriesOnly},
    {kSeriesB, {"FWVERSION", "ULMAR1ST"}, "OpMPhase1", Generation::SeriesOnly},
    {kSeriesB, {"FWVERSION", "ULMAR2ND"}, "OpMPhase2", Generation::SeriesOnly},
    {kSeriesB, {"FWVERSION", "ULMAR3RD"}, "OpMPhase3", Generation::SeriesOnly},
    {kSeriesB, {"FWVERSION", "ULMAR4TH"}, "OpMPhase4", Generation::SeriesOnly},
    {{}, {"FWVERSION", "ULMAR1ST"}, "OpMPhase1", Generation::PlainOnly},
    {{}, {"FWVERSION", "ULMAR2ND"}, "OpMPhase2", Generation::PlainOnly},
    {{}, {"FWVERSION", "ULMAR3ND"}, "OpMPhase3", Generation::PlainOnly},
    {{}, {"FWVERSION", "ULMAR4TH"}, "OpMPhase4", Generation::PlainOnly},
    {.option = "OpMPhase1"},
};

// The candidates need no generation of their own, because the row in kOptionRows already limits
// the whole feature to the series tables. Only seriesname_b can enable it; any other series is
// left with the default.
constexpr OptionCandidate kOpMemoryResource[] = {
    {kSeriesB, {"STAMP", "ENABLE"}, "EnaOpMemoryResource"},
    {.option = "DisOpMemoryResource"},
};

// The value tested is ON, not the ENABLE that most features use; a reply of ENABLE for this key
// would end at the default.
constexpr OptionCandidate kOpSimpleAuth[] = {
    {kCommon, {"QVCERTSIMPLEAUTHREQ", "ON"}, "EnaOpSimpleAuth"},
    {.option = "DisOpSimpleAuth"},
};

// Without a default, a reply that has neither TYPE value leaves this feature with no candidate,
// instead of guessing a body.
constexpr OptionCandidate kOpBody[] = {
    {kCommon, {"TYPE", "MFP"}, "OpBodyMFP"},
    {kCommon, {"TYPE", "PRINTER"}, "OpBodyPrinter"},
};

// Sizes are listed one by one as text and nothing is rounded: 512 gives 512MB, while 2048 has no
// candidate and there is no default to fall back on. A new size needs an entry of its own.
constexpr OptionCandidate kOpMemory[] = {
    {kCommon, {"RAMSIZE", "128"}, "128MB"},   {kCommon, {"RAMSIZE", "192"}, "192MB"},
    {kCommon, {"RAMSIZE", "256"}, "256MB"},   {kCommon, {"RAMSIZE", "384"}, "384MB"},
    {kCommon, {"RAMSIZE", "512"}, "512MB"},   {kCommon, {"RAMSIZE", "640"}, "640MB"},
    {kCommon, {"RAMSIZE", "768"}, "768MB"},   {kCommon, {"RAMSIZE", "896"}, "896MB"},
    {kCommon, {"RAMSIZE", "1024"}, "1024MB"},
};

// Two keys feed this feature, and since a candidate tests a single key, presence and size are
// separate candidates. A reply with MEMCARDSIZE 256 but no MEMCARD fits only EnaOpMemoryCard1CNG.
// The DISABLE candidate and the default name the same option, so a missing key and an explicit
// DISABLE end alike.
constexpr OptionCandidate kOpMemoryCard1[] = {
    {kCommon, {"MEMCARD", "ENABLE"}, "EnaOpMemoryCard1"},
    {kCommon, {"MEMCARDSIZE", "256"}, "EnaOpMemoryCard1CNG"},
    {kCommon, {"MEMCARDSIZE", "1024"}, "EnaOpMemoryCard1COK"},
    {kCommon, {"MEMCARD", "DISABLE"}, "DisOpMemoryCard1"},
    {.option = "DisOpMemoryCard1"},
};

// The common shape of the on/off features: one candidate for ENABLE, then a default that leaves
// condition and series empty and keeps Generation::Both. DISABLE, an unknown value and a missing
// key therefore all give DisOpHDD. The default has to stay last, since it is taken as soon as it
// is reached.
constexpr OptionCandidate kOpHDD[] = {
    {kCommon, {"HDD", "ENABLE"}, "EnaOpHDD"},
    {.option = "DisOpHDD"},
};

// The default is the only candidate, so the feature is enabled whatever the device replies.
constexpr OptionCandidate kOpManualFeed[] = {
    {.option = "EnaOpManualFeed"},
};

// The numbered keys INTRAY1 to INTRAY5 are separate from the bare INTRAY that kOpInTrayDBUnit
// tests; the digit is part of the key, so a match on the beginning of a key would confuse them.
constexpr OptionCandidate kOpInTray1[] = {
    {kCommon, {"INTRAY1", "ENABLE"}, "EnaOpInTray1"},
    {.option = "DisOpInTray1"},
};

constexpr OptionCandidate kOpInTray2[] = {
    {kCommon, {"INTRAY2", "ENABLE"}, "EnaOpInTray2"},
    {.option = "DisOpInTray2"},
};

constexpr OptionCandidate kOpInTray3[] = {
    {kCommon, {"INTRAY3", "ENABLE"}, "EnaOpInTray3"},
    {.option = "DisOpInTray3"},
};

constexpr OptionCandidate kOpInTray4[] = {
    {kCommon, {"INTRAY4", "ENABLE"}, "EnaOpInTray4"},
    {.option = "DisOpInTray4"},
};

constexpr OptionCandidate kOpInTray5[] = {
    {kCommon, {"INTRAY5", "ENABLE"}, "EnaOpInTray5"},
    {.option = "DisOpInTray5"},
};

// OUTTRAY1 to OUTTRAY5 report single trays, whereas the bare OUTTRAY in kOpOutTrayUnit names the
// unit that is attached. One reply may set both without conflict, because they belong to different
// features.
constexpr OptionCandidate kOpOutTray1[] = {
    {kCommon, {"OUTTRAY1", "ENABLE"}, "EnaOpOutTray1"},
    {.option = "DisOpOutTray1"},
};

constexpr OptionCandidate kOpOutTray2[] = {
    {kCommon, {"OUTTRAY2", "ENABLE"}, "EnaOpOutTray2"},
    {.option = "DisOpOutTray2"},
};

constexpr OptionCandidate kOpOutTray3[] = {
    {kCommon, {"OUTTRAY3", "ENABLE"}, "EnaOpOutTray3"},
    {.option = "DisOpOutTray3"},
};

constexpr OptionCandidate kOpOutTray4[] = {
    {kCommon, {"OUTTRAY4", "ENABLE"}, "EnaOpOutTray4"},
    {.option = "DisOpOutTray4"},
};

constexpr OptionCandidate kOpOutTray5[] = {
    {kCommon, {"OUTTRAY5", "ENABLE"}, "EnaOpOutTray5"},
    {.option = "DisOpOutTray5"},
};

constexpr OptionCandidate kOpDuplex[] = {
    {kCommon, {"DUPLEXUNIT", "ENABLE"}, "EnaOpDuplex"},
    {.option = "DisOpDuplex"},
};

// The value is the name of the unit, not ENABLE, and the number in the option follows from this
// table alone: DW-742 gives OpInTrayDBUnit5. Any unit not named here ends as DisOpInTrayDBUnit,
// just as if none were reported.
constexpr OptionCandidate kOpInTrayDBUnit[] = {
    {kSeriesB, {"INTRAY", "DW-642"}, "OpInTrayDBUnit4"},
    {kSeriesB, {"INTRAY", "DW-742"}, "OpInTrayDBUnit5"},
    {kSeriesB, {"INTRAY", "DW-942"}, "OpInTrayDBUnit6"},
    {.option = "DisOpInTrayDBUnit"},
};

// The key is INTRAY-LU, distinct from INTRAY. Unlike kOpInTrayDBUnit, its row is part of both
// generations, with the units themselves reserved for seriesname_a.
constexpr OptionCandidate kOpInTrayUnit[] = {
    {kSeriesA, {"INTRAY-LU", "HB-718"}, "OpInTrayUnit3"},
    {kSeriesA, {"INTRAY-LU", "HB-826"}, "OpInTrayUnit4"},
    {.option = "DisOpInTrayUnit"},
};

// A device may report plain ENABLE or the name of the unit, and both forms share one key.
// RN-875+TQ-346 is a single value for the combination, so values have to be compared whole: a
// match on the beginning would take it for RN-875 and give OpOutTrayUnit7 instead of
// OpOutTrayUnit8.
constexpr OptionCandidate kOpOutTrayUnit[] = {
    {kCommon, {"OUTTRAY", "ENABLE"}, "EnaOpOutTrayUnit"},
    {kSeriesB, {"OUTTRAY", "RN-871"}, "OpOutTrayUnit1", Generation::SeriesOnly},
    {kSeriesB, {"OUTTRAY", "RN-872"}, "OpOutTrayUnit2", Generation::SeriesOnly},
    {kSeriesB, {"OUTTRAY", "TQ-240"}, "OpOutTrayUnit5", Generation::SeriesOnly},
    {kSeriesA, {"OUTTRAY", "RN-874"}, "OpOutTrayUnit6"},
    {kSeriesA, {"OUTTRAY", "RN-875"}, "OpOutTrayUnit7"},
    {kSeriesA, {"OUTTRAY", "RN-875+TQ-346"}, "OpOutTrayUnit8"},
    {.option = "DisOpOutTrayUnit"},
};

constexpr OptionCandidate kOpMailBinKit[] = {
    {kCommon, {"MAILBIN", "ENABLE"}, "EnaOpMailBinKit"},
    {.option = "DisOpMailBinKit"},
};

// The kit name and the hole pattern in brackets together form the value, and each pair has its own
// option: NX-369(3H) gives OpPunchKit6 and NX-369(4H) OpPunchKit7. NX-366 and NX-370 exist only in
// the series tables, each for one series, NX-368 only in the plain ones, and NX-369 in both.
// Reported under the wrong generation or series, a kit ends at the default, DisOpPunchKit.
constexpr OptionCandidate kOpPunchKit[] = {
    {kCommon, {"PUNCHKIT", "ENABLE"}, "EnaOpPunchKit"},
    {kSeriesB, {"PUNCHKIT", "NX-366(2H)"}, "OpPunchKit1", Generation::SeriesOnly},
    {kSeriesB, {"PUNCHKIT", "NX-366(3H)"}, "OpPunchKit2", Generation::SeriesOnly},
    {kSeriesB, {"PUNCHKIT", "NX-366(4H)"}, "OpPunchKit3", Generation::SeriesOnly},
    {kSeriesB, {"PUNCHKIT", "NX-366(SWE4H)"}, "OpPunchKit4", Generation::SeriesOnly},
    {kCommon, {"PUNCHKIT", "NX-369(2H)"}, "OpPunchKit5"},
    {kCommon, {"PUNCHKIT", "NX-369(3H)"}, "OpPunchKit6"},
    {kCommon, {"PUNCHKIT", "NX-369(4H)"}, "OpPunchKit7"},
    {kCommon, {"PUNCHKIT", "NX-369(SWE4H)"}, "OpPunchKit8"},
    {kSeriesA, {"PUNCHKIT", "NX-370(2H)"}, "OpPunchKit13", Generation::SeriesOnly},
    {kSeriesA, {"PUNCHKIT", "NX-370(3H)"}, "OpPunchKit14", Generation::SeriesOnly},
    {kSeriesA, {"PUNCHKIT", "NX-370(4H)"}, "OpPunchKit15", Generation::SeriesOnly},
    {kSeriesA, {"PUNCHKIT", "NX-370(SWE4H)"}, "OpPunchKit16", Generation::SeriesOnly},
    {{}, {"PUNCHKIT", "NX-368(2H)"}, "OpPunchKit9", Generation::PlainOnly},
    {{}, {"PUNCHKIT", "NX-368(3H)"}, "OpPunchKit10", Generation::PlainOnly},
    {{}, {"PUNCHKIT", "NX-368(4H)"}, "OpPunchKit11", Generation::PlainOnly},
    {{}, {"PUNCHKIT", "NX-368(SWE4H)"}, "OpPunchKit12", Generation::PlainOnly},
    {.option = "DisOpPunchKit"},
};

// The options lack the Op prefix of their feature, so they cannot be built from the feature name.
// WV-245 serves seriesname_a alone; on seriesname_b it ends as DisSaddleKit, while WV-244 is
// accepted on both.
constexpr OptionCandidate kOpSaddleKit[] = {
    {kCommon, {"SADDLEKIT", "WV-244"}, "SaddleKit1"},
    {kSeriesA, {"SADDLEKIT", "WV-245"}, "SaddleKit2"},
    {.option = "DisSaddleKit"},
};

// With a default as the only candidate, no reply can switch this feature on. The row still gives
// the feature a definite option, where leaving it out would give none.
constexpr OptionCandidate kOpMultiFoldUnit[] = {
    {.option = "DisOpMultiFoldUnit"},
};

constexpr OptionCandidate kOpStacker[] = {
    {.option = "DisOpStacker"},
};

constexpr OptionCandidate kOpStaplerUnit[] = {
    {.option = "DisOpStaplerUnit"},
};

// The key PI is tested only for seriesname_a, so on seriesname_b even PI set to ENABLE leaves the
// default.
constexpr OptionCandidate kOpCoverSheetUnit[] = {
    {kSeriesA, {"PI", "ENABLE"}, "OpCoverSheetUnit1"},
    {.option = "DisOpCoverSheetUnit"},
};

// The condition asks for one unit by name, so ENABLE is not enough here: only YA-031 on
// seriesname_a gives OpZFoldUnit4.
constexpr OptionCandidate kOpZFoldUnit[] = {
    {kSeriesA, {"ZFOLDUNIT", "YA-031"}, "OpZFoldUnit4"},
    {.option = "DisOpZFoldUnit"},
};

constexpr OptionCandidate kOpTrimmerUnit[] = {
    {.option = "DisOpTrimmerUnit"},
};

// Feature and options differ in their ending, OpFAXUnit against EnaOpFAXKit and DisOpFAXKit;
// renaming one to match the other would change the strings that callers receive.
constexpr OptionCandidate kOpFAXUnit[] = {
    {kCommon, {"FAXKIT", "ENABLE"}, "EnaOpFAXKit"},
    {.option = "DisOpFAXKit"},
};

// The hyphen is part of the option and feature strings, though the constant's name has to do
// without it.
constexpr OptionCandidate kOpCbFnUnit[] = {
    {.option = "DisOpCb-FnUnit"},
};

constexpr OptionCandidate kOpExtOption[] = {
    {kCommon, {"EXT-OPTION", "ENABLE"}, "EnaExtOption"},
    {.option = "DisExtOption"},
};

// One value describes the whole combination of authentication methods, so no candidates are added
// up: DEVICE_SERVER_AUTH gives DevUserAuthentic_EngineandGSV directly. As DEVICE_SERVER_AUTH also
// ends in SERVER_AUTH, a partial comparison would pick the wrong option. An unlisted value or a
// missing key counts as authentication switched off.
constexpr OptionCandidate kDevUserAuthentication[] = {
    {kCommon, {"QVCERT", "DEVICE_AUTH"}, "DevUserAuthentic_Engin"},
    {kCommon, {"QVCERT", "SERVER_AUTH"}, "DevUserAuthentic_GeneralSV"},
    {kCommon, {"QVCERT", "DEVICE_SERVER_AUTH"}, "DevUserAuthentic_EngineandGSV"},
    {kCommon, {"QVCERT", "RELAY_SERVER_AUTH"}, "DevUserAuthentic_InterSV"},
    {kCommon, {"QVCERT", "DEVICE_RELAY_AUTH"}, "DevUserAuthentic_EngineandISV"},
    {.option = "DevUserAuthentic_Dis"},
};

// Like kOpSimpleAuth this expects ON, and its options carry the state as a suffix, _Ena or _Dis,
// not as a prefix.
constexpr OptionCandidate kDevAccountTrack[] = {
    {kCommon, {"QVSECTION", "ON"}, "DevAccountTrack_Ena"},
    {.option = "DevAccountTrack_Dis"},
};

constexpr OptionCandidate kOpFixSecurePrint[] = {
    {kCommon, {"HOLDPRIVATE", "ENABLE"}, "EnaOpFixSecurePrint"},
    {.option = "DisOpFixSecurePrint"},
};

constexpr OptionCandidate kDevTPMStatus[] = {
    {kCommon, {"TPM", "ENABLE"}, "DevTPMStatus_Ena"},
    {.option = "DevTPMStatus_Dis"},
};

constexpr OptionCandidate kDevSingleSignOn[] = {
    {kCommon, {"SINGLESIGNON", "ENABLE"}, "DevSSO_Ena"},
    {.option = "DevSSO_Dis"},
};

// The default is the denying option, so a device that says nothing about public users is treated
// as not admitting them.
constexpr OptionCandidate kDevPublicUser[] = {
    {kCommon, {"PUBLICUSERAUTH", "ENABLE"}, "DevPublicUserAccess_OK"},
    {.option = "DevPublicUserAccess_NG"},
};

constexpr OptionCandidate kOpAcceleratorUnit[] = {
    {kCommon, {"ACCELERATOR", "ENABLE"}, "EnaOpAcceleratorUnit"},
    {.option = "DisOpAcceleratorUnit"},
};

// WIRED has a candidate of its own although the default gives the same option; only WIRELESS leads
// to EnaOpWLAN.
constexpr OptionCandidate kOpWLAN[] = {
    {kCommon, {"NETEXADAPTER", "WIRELESS"}, "EnaOpWLAN"},
    {kCommon, {"NETEXADAPTER", "WIRED"}, "DisOpWLAN"},
    {.option = "DisOpWLAN"},
};

// DISABLE and the default agree on OpWLAN_ErpRet_NotUse, so a device without this key looks the
// same as one that has the function turned off.
constexpr OptionCandidate kOpWLANErpRet[] = {
    {kCommon, {"NETEXRETFROMERP", "MAGICPACKET"}, "OpWLAN_ErpRet_MP"},
    {kCommon, {"NETEXRETFROMERP", "APPUNICAST"}, "OpWLAN_ErpRet_Uni"},
    {kCommon, {"NETEXRETFROMERP", "DISABLE"}, "OpWLAN_ErpRet_NotUse"},
    {.option = "OpWLAN_ErpRet_NotUse"},
};

// Several values share an option: ERP, DUAL_ETHERNET_STA and SINGLE_STA all give
// OpWLAN_Mode_ErPOnly, while DUAL_ETHERNET_AP counts as not used, like DISABLE. The option
// therefore does not tell which value was reported.
constexpr OptionCandidate kOpWLANMode[] = {
    {kCommon, {"NETEXERPMODE", "ERP"}, "OpWLAN_Mode_ErPOnly"},
    {kCommon, {"NETEXERPMODE", "DUAL_ETHERNET_STA"}, "OpWLAN_Mode_ErPOnly"},
    {kCommon, {"NETEXERPMODE", "SINGLE_STA"}, "OpWLAN_Mode_ErPOnly"},
    {kCommon, {"NETEXERPMODE", "DUAL_ETHERNET_AP"}, "OpWLAN_Mode_NotUse"},
    {kCommon, {"NETEXERPMODE", "DISABLE"}, "OpWLAN_Mode_NotUse"},
    {.option = "OpWLAN_Mode_NotUse"},
};

// Each row holds a span, that is a pointer and a length, over one of the arrays above, so the
// candidates are not copied and an array that grows needs no change here. A generation on a row
// limits the whole feature; one on a candidate limits only that candidate. A candidate array
// without a row here is never reached through OptionRows.
constexpr OptionRow kOptionRows[] = {
    {"OpMachine", kOpMachine},
    {"OpMachinePhase", kOpMachinePhase},
    {"OpMemoryResource", kOpMemoryResource, Generation::SeriesOnly},
    {"OpSimpleAuth", kOpSimpleAuth},
    {"OpBody", kOpBody},
    {"OpMemory", kOpMemory},
    {"OpMemoryCard1", kOpMemoryCard1},
    {"OpHDD", kOpHDD},
    {"OpManualFeed", kOpManualFeed},
    {"OpInTray1", kOpInTray1},
    {"OpInTray2", kOpInTray2},
    {"OpInTray3", kOpInTray3},
    {"OpInTray4", kOpInTray4},
    {"OpInTray5", kOpInTray5},
    {"OpOutTray1", kOpOutTray1},
    {"OpOutTray2", kOpOutTray2},
    {"OpOutTray3", kOpOutTray3},
    {"OpOutTray4", kOpOutTray4},
    {"OpOutTray5", kOpOutTray5},
    {"OpDuplex", kOpDuplex},
    {"OpInTrayDBUnit", kOpInTrayDBUnit, Generation::SeriesOnly},
    {"OpInTrayUnit", kOpInTrayUnit},
    {"OpOutTrayUnit", kOpOutTrayUnit},
    {"OpMailBinKit", kOpMailBinKit},
    {"OpPunchKit", kOpPunchKit},
    {"OpSaddleKit", kOpSaddleKit},
    {"OpMultiFoldUnit", kOpMultiFoldUnit},
    {"OpStacker", kOpStacker},
    {"OpStaplerUnit", kOpStaplerUnit},
    {"OpCoverSheetUnit", kOpCoverSheetUnit},
    {"OpZFoldUnit", kOpZFoldUnit},
    {"OpTrimmerUnit", kOpTrimmerUnit},
    {"OpFAXUnit", kOpFAXUnit},
    {"OpCb-FnUnit", kOpCbFnUnit},
    {"OpExtOption", kOpExtOption},
    {"DevUserAuthentication", kDevUserAuthentication},
    {"DevAccountTrack", kDevAccountTrack},
    {"OpFixSecurePrint", kOpFixSecurePrint},
    {"DevTPMStatus", kDevTPMStatus},
    {"DevSingleSignOn", kDevSingleSignOn},
    {"DevPublicUser", kDevPublicUser},
    {"OpAcceleratorUnit", kOpAcceleratorUnit},
    {"OpWLAN", kOpWLAN},
    {"OpWLAN_ErpRet", kOpWLANErpRet},
    {"OpWLAN_Mode", kOpWLANMode},
};

// The number comes from this table and not from the position: InTrayManual is tray 7, so its size
// is read from TRAY7PAPERSIZE. InTrayLCT stands twice, for trays 5 and 6, so a search by name has
// to allow for two rows, whereas each number occurs once.
constexpr TrayRow kTrayRows[] = {
    {"InTray1", 1},      {"InTray2", 2},   {"InTray3", 3},   {"InTray4", 4},
    {"InTrayManual", 7}, {"InTrayLCT", 5}, {"InTrayLCT", 6},
};

// Names that look alike mean different media: JISB5 is OutB5_JIS, but bare B5 is the envelope
// OutEnvelopeB5. P12X18, WIDEA3, WIDEP11X17 and SRA3 serve only seriesname_a. No entry has an
// empty value, so an unlisted size, or SRA3 on seriesname_b, finds no keyword.
constexpr ValueEntry kSizeMap[] = {
    {kCommon, "A3", "OutA3"},
    {kCommon, "A4", "OutA4"},
    {kCommon, "A5", "OutA5"},
    {kCommon, "A6", "OutA6"},
    {kCommon, "JISB4", "OutB4_JIS"},
    {kCommon, "JISB5", "OutB5_JIS"},
    {kCommon, "JISB6", "OutB6"},
    {kSeriesA, "P12X18", "Out12x18inch"},
    {kCommon, "LEDGER", "Out11x17inch"},
    {kCommon, "LEGAL", "Out8half14"},
    {kCommon, "LETTER", "Out8half11"},
    {kCommon, "EXECUTIVE", "Out7qtr10half"},
    {kCommon, "INVOICE", "Out5half8half"},
    {kCommon, "ROC8K", "Out8K"},
    {kCommon, "ROC16K", "Out16K"},
    {kCommon, "B5", "OutEnvelopeB5"},
    {kCommon, "C5", "OutEnvelopeC5"},
    {kCommon, "DL", "OutEnvelopeDL"},
    {kCommon, "MONARCH", "OutEnvelopeMonarch"},
    {kCommon, "COM10", "OutEnvelope10"},
    {kCommon, "JPOST", "OutJpnPostcard"},
    {kCommon, "POST4X6", "Out4x6PostCard"},
    {kCommon, "P8X13", "Out8x13"},
    {kCommon, "P8QUATX13", "Out8qtr13"},
    {kCommon, "P8HALFX13HALF", "OutOficioMexico"},
    {kCommon, "P8HALFX13", "Out8half13"},
    {kCommon, "P220MMX330MM", "Out220330mm"},
    {kCommon, "P8EIGHTHX13QUAT", "Out8hq13qtr"},
    {kSeriesA, "WIDEA3", "OutA3W"},
    {kCommon, "WIDEA4", "OutA4W"},
    {kCommon, "WIDEA5", "OutA5W"},
    {kCommon, "WIDEJISB4", "OutB4W"},
    {kCommon, "WIDEJISB5", "OutB5W"},
    {kSeriesA, "WIDEP11X17", "Out11x17W"},
    {kCommon, "WIDEP8HALFX11", "Out8half11W"},
    {kCommon, "WIDEP5HALFX8HALF", "Out5half8halfW"},
    {kSeriesA, "SRA3", "OutSRA3"},
    {kCommon, "FBA4TAB", "OutA4TAB"},
    {kCommon, "FBLETTERTAB", "Out8half11TAB"},
    {kCommon, "C4", "OutENV_C4"},
    {kCommon, "C6", "OutEnvelopeC6"},
    {kCommon, "CHOUKEI3", "OutEnvelopeChou3"},
    {kCommon, "CHOUKEI4", "OutEnvelopeChou4"},
    {kCommon, "YOUKEI3", "OutEnvelopeYou3"},
    {kCommon, "YOUKEI4", "OutEnvelopeYou4"},
    {kCommon, "KAKU1", "OutJENV_KAKU1"},
    {kCommon, "KAKU2", "OutJENV_KAKU2"},
    {kCommon, "KAKU3", "OutJENV_KAKU3"},
    {kCommon, "CUSTOMSIZE", "OutUserPaper"},
};

// LEF maps to the portrait keyword and SEF to the landscape one. There is no entry for any other
// value, so a missing orientation finds nothing.
constexpr ValueEntry kOrientationMap[] = {
    {kCommon, "LEF", "MediaTypeList_Portrait"},
    {kCommon, "SEF", "MediaTypeList_Landscape"},
};

// The colour and second-side entries of a type come before its plain one.
constexpr TypeEntry kTypeMap[] = {
    {kCommon, "PAPER", "ON", "", "Color"},
    {kCommon, "PAPER", "", "ON", "PlainPaper2nd"},
    {kCommon, "PAPER", "", "", "Plain"},
    {kCommon, "SPECIAL", "", "", "Special"},
    {kCommon, "ENVELOPE", "", "", "Envelope"},
    {kCommon, "LETTERHEAD", "", "", "Letterhead"},
    {kCommon, "SINGLESIDEDONLY", "", "", "SingleSided"},
    {kSeriesA, "THIN", "", "ON", "Thin_2nd"},
    {kSeriesA, "THIN", "", "", "Thin"},
    {kCommon, "THICK", "", "ON", "Thick1_2nd"},
    {kCommon, "THICK", "", "", "Thick1"},
    {kCommon, "THICK2", "", "ON", "Thick2_2nd"},
    {kCommon, "THICK2", "", "", "Thick2"},
    {kCommon, "THICK3", "", "ON", "Thick3_2nd"},
    {kCommon, "THICK3", "", "", "Thick3"},
    {kSeriesA, "THICK4", "", "ON", "Thick4_2nd"},
    {kSeriesA, "THICK4", "", "", "Thick4"},
    {kCommon, "TRANSPARENCY", "", "", "OHP"},
    {kCommon, "THICKPLUS", "", "ON", "Thick1Plus_2nd"},
    {kCommon, "THICKPLUS", "", "", "Thick1Plus"},
    {kCommon, "USERSET1", "", "ON", "User1_Plain_2nd"},
    {kCommon, "USERSET1", "", "", "User1_Plain"},
    {kCommon, "USERSET2", "", "ON", "User2_Plain_2nd"},
    {kCommon, "USERSET2", "", "", "User2_Plain"},
    {kCommon, "USERSET3", "", "ON", "User3_Thick1_2nd"},
    {kCommon, "USERSET3", "", "", "User3_Thick1"},
    {kCommon, "USERSET4", "", "ON", "User4_Thick1Plus_2nd"},
    {kCommon, "USERSET4", "", "", "User4_Thick1Plus"},
    {kCommon, "USERSET5", "", "ON", "User5_Thick2_2nd"},
    {kCommon, "USERSET5", "", "", "User5_Thick2"},
    {kCommon, "USERSET6", "", "ON", "User6_Thick3_2nd"},
    {kCommon, "USERSET6", "", "", "User6_Thick3"},
    {kCommon, "CUSTOM1", "", "ON", "CustomMedia01_2nd"},
    {kCommon, "CUSTOM1", "", "", "CustomMedia01"},
    {kCommon, "CUSTOM2", "", "ON", "CustomMedia02_2nd"},
    {kCommon, "CUSTOM2", "", "", "CustomMedia02"},
    {kCommon, "CUSTOM3", "", "ON", "CustomMedia03_2nd"},
    {kCommon, "CUSTOM3", "", "", "CustomMedia03"},
    {kCommon, "CUSTOM4", "", "ON", "CustomMedia04_2nd"},
    {kCommon, "CUSTOM4", "", "", "CustomMedia04"},
    {kCommon, "CUSTOM5", "", "ON", "CustomMedia05_2nd"},
    {kCommon, "CUSTOM5", "", "", "CustomMedia05"},
    {kCommon, "CUSTOM6", "", "ON", "CustomMedia06_2nd"},
    {kCommon, "CUSTOM6", "", "", "CustomMedia06"},
    {kCommon, "CUSTOM7", "", "ON", "CustomMedia07_2nd"},
    {kCommon, "CUSTOM7", "", "", "CustomMedia07"},
    {kCommon, "CUSTOM8", "", "ON", "CustomMedia08_2nd"},
    {kCommon, "CUSTOM8", "", "", "CustomMedia08"},
    {kCommon, "CUSTOM9", "", "ON", "CustomMedia09_2nd"},
    {kCommon, "CUSTOM9", "", "", "CustomMedia09"},
    {kCommon, "CUSTOM10", "", "ON", "CustomMedia10_2nd"},
    {kCommon, "CUSTOM10", "", "", "CustomMedia10"},
    {kCommon, "CUSTOM11", "", "ON", "CustomMedia11_2nd"},
    {kCommon, "CUSTOM11", "", "", "CustomMedia11"},
    {kCommon, "CUSTOM12", "", "ON", "CustomMedia12_2nd"},
    {kCommon, "CUSTOM12", "", "", "CustomMedia12"},
    {kCommon, "CUSTOM13", "", "ON", "CustomMedia13_2nd"},
    {kCommon, "CUSTOM13", "", "", "CustomMedia13"},
    {kCommon, "CUSTOM14", "", "ON", "CustomMedia14_2nd"},
    {kCommon, "CUSTOM14", "", "", "CustomMedia14"},
    {kCommon, "CUSTOM15", "", "ON", "CustomMedia15_2nd"},
    {kCommon, "CUSTOM15", "", "", "CustomMedia15"},
    {kCommon, "CUSTOM16", "", "ON", "CustomMedia16_2nd"},
    {kCommon, "CUSTOM16", "", "", "CustomMedia16"},
    {kCommon, "CUSTOM17", "", "ON", "CustomMedia17_2nd"},
    {kCommon, "CUSTOM17", "", "", "CustomMedia17"},
    {kCommon, "CUSTOM18", "", "ON", "CustomMedia18_2nd"},
    {kCommon, "CUSTOM18", "", "", "CustomMedia18"},
    {kCommon, "CUSTOM19", "", "ON", "CustomMedia19_2nd"},
    {kCommon, "CUSTOM19", "", "", "CustomMedia19"},
    {kCommon, "CUSTOM20", "", "ON", "Recycled_2nd"},
    {kCommon, "CUSTOM20", "", "", "Recycled"},
    {kCommon, "TAB", "", "", "TAB"},
};

// Nothing that a tray reports of these has a name here.
constexpr ValueEntry kWeightMap[] = {{kCommon, "", "NoSettingW"}};
// The empty value stands for any, so this single entry answers for every report.
constexpr ValueEntry kColorMap[] = {{kCommon, "", "ColorNoSet"}};
constexpr ValueEntry kHoleMap[] = {{kCommon, "", "Punch_OFF"}};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run and can be
// kept without copying; the same holds for the functions below.
std::span<const OptionRow> OptionRows() {
    return kOptionRows;
}

// One row per tray number, not per tray name.
std::span<const TrayRow> TrayRows() {
    return kTrayRows;
}

// An entry has to fit in both series and value; the search may come back empty.
std::span<const ValueEntry> SizeMap() {
    return kSizeMap;
}

std::span<const ValueEntry> OrientationMap() {
    return kOrientationMap;
}

// Entries have to be tried in order, as empty fields accept anything. PAPER with colour ON is
// Color even when the second side is ON too; without colour the second side gives PlainPaper2nd,
// and otherwise Plain remains. Were Plain first, it would hide both. ENVELOPE has one entry, so
// its second side keeps the keyword Envelope. THIN and THICK4 serve only seriesname_a, and
// CUSTOM20 breaks the CustomMedia numbering by giving Recycled.
std::span<const TypeEntry> TypeMap() {
    return kTypeMap;
}

// Unlike the size and orientation maps, this one has an entry for any value, so a search in it
// does not fail.
std::span<const ValueEntry> WeightMap() {
    return kWeightMap;
}

std::span<const ValueEntry> ColorMap() {
    return kColorMap;
}

std::span<const ValueEntry> HoleMap() {
    return kHoleMap;
}

}  // namespace orbelis::usb
