// Covers, inserted sheets, per-page settings and carbon copies.
#include "cpsui/normal/ticket/vocabulary/feature_rows.h"

namespace orbelis::plugin {
namespace {

// Where the device makes the covers, the dialogs store the second "Blank"; a ticket names both alike, and the reading
// takes the one of the model (Treatment::CoverMode).
constexpr OptionRow kCoverModes[] = {
    {"Blank", 1}, {"PrintSimplex", 2}, {"PrintDuplex", 3}, {"Blank", 4}, {"Print", 5},
};
constexpr OptionRow kFrontCoverTrayOptions[] = {
    {"AutoSelect", 0, "FCover_Auto"}, {"TRAY1", 0, "FCover_Tray1"},   {"TRAY2", 0, "FCover_Tray2"},
    {"TRAY3", 0, "FCover_Tray3"},     {"TRAY4", 0, "FCover_Tray4"},   {"TRAY5", 0, "FCover_Tray5"},
    {"LCT", 0, "FCover_LCT"},         {"Manual", 0, "FCover_Manual"},
};
constexpr OptionRow kBackCoverTrayOptions[] = {
    {"AutoSelect", 0, "BCover_Auto"}, {"TRAY1", 0, "BCover_Tray1"},   {"TRAY2", 0, "BCover_Tray2"},
    {"TRAY3", 0, "BCover_Tray3"},     {"TRAY4", 0, "BCover_Tray4"},   {"TRAY5", 0, "BCover_Tray5"},
    {"LCT", 0, "BCover_LCT"},         {"Manual", 0, "BCover_Manual"},
};
constexpr OptionRow kOHPInterleaveTypeOptions[] = {{"Blank", 1, "Blank_OHPInt"}, {"Print", 2, "Duplicate_OHPInt"}};
constexpr OptionRow kOHPInterleaveTrayOptions[] = {
    {"TRAY1", 0, "OHPInt_Tray1"},   {"TRAY2", 0, "OHPInt_Tray2"}, {"TRAY3", 0, "OHPInt_Tray3"},
    {"TRAY4", 0, "OHPInt_Tray4"},   {"TRAY5", 0, "OHPInt_Tray5"}, {"LCT", 0, "OHPInt_LCT"},
    {"Manual", 0, "OHPInt_Manual"},
};
constexpr OptionRow kPIFrontCoverTrayOptions[] = {{"PITray1", 0, "PIFTray1"}, {"PITray2", 0, "PIFTray2"}};
constexpr OptionRow kPIBackCoverTrayOptions[] = {{"PITray1", 0, "PIBTray1"}, {"PITray2", 0, "PIBTray2"}};
constexpr OptionRow kPerPageListOptions[] = {
    {"List1", 1}, {"List2", 2}, {"List3", 3}, {"List4", 4}, {"List5", 5},
    {"List6", 6}, {"List7", 7}, {"List8", 8}, {"List9", 9}, {"List10", 10},
};
constexpr OptionRow kPerPageModeOptions[] = {
    {"Blank", 0, "PPSInsertBlank"},  {"PrintSimplex", 1, "PPSPrintSingle"},    {"PrintDuplex", 2, "PPSPrintDouble"},
    {"Print", 3, "PPSPrintChapter"}, {"BlankFront", 4, "PPSInsertBlankFront"},
};
constexpr OptionRow kPerPageTabOptions[] = {{"OFF", 0}, {"Index1", 1}};
constexpr OptionRow kPerPageTabPositionOptions[] = {
    {"Continue", 0}, {"1", 1}, {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},
    {"8", 8},        {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
};
constexpr OptionRow kPerPageTabTextOrientationOptions[] = {{"Normal", 0}, {"Flipped", 1}, {"Vertical", 2}};
constexpr OptionRow kPerPageTabTextPositionVOptions[] = {{"Top", 0}, {"Center", 1}, {"Bottom", 2}};
constexpr OptionRow kPerPageTabTextPositionHOptions[] = {{"Right", 2}, {"Center", 1}, {"Left", 0}};
constexpr OptionRow kPerPageTabTextFontStyleOptions[] = {
    {"Regular", 0},
    {"Bold", 1},
    {"Italic", 2},
    {"BoldItalic", 3},
};
constexpr OptionRow kPerPageTabTextFontColorOptions[] = {
    {"Black", 0x000000},  {"Silver", 0xC0C0C0},  {"Gray", 0x808080},  {"Marron", 0x000080}, {"Red", 0x0000FF},
    {"Purple", 0x800080}, {"Magenta", 0xFF00FF}, {"Green", 0x008000}, {"Lime", 0x00FF00},   {"Olive", 0x008080},
    {"Yellow", 0x00FFFF}, {"Navy", 0x800000},    {"Blue", 0xFF0000},  {"Teal", 0x808000},   {"Cyan", 0xFFFF00},
};
constexpr OptionRow kPerPageTrayOptions[] = {
    {"AutoSelect", 32767, "PPSTraySameAsBody"},
    {"TRAY1", 0, "PPSTray1"},
    {"TRAY2", 0, "PPSTray2"},
    {"TRAY3", 0, "PPSTray3"},
    {"TRAY4", 0, "PPSTray4"},
    {"TRAY5", 0, "PPSTray5"},
    {"PITRAY1", 1001, "PPSPITray1"},
    {"PITRAY2", 1002, "PPSPITray2"},
    {"LCT", 0, "PPSLCT"},
    {"Manual", 0, "PPSMANUAL"},
};
constexpr OptionRow kPerPageStapleOptions[] = {
    {"Auto", 255, "PPSStapleSameAsBody"},
    {"OFF", 0, "PPSStaple_OFF"},
    {"ON", 1, "PPSStaple_ON"},
    {"1StapleLeftTop", 257, "PPSOneStapleLTop"},
    {"1StapleRightTop", 258, "PPSOneStapleRTop"},
    {"2StaplesLeft", 259, "PPSTwoStaplesL"},
    {"2StaplesRight", 260, "PPSTwoStaplesR"},
    {"2StaplesTop", 261, "PPSTwoStaplesTop"},
    {"2StaplesCenter", 262, "PPSTwoStaplesCenter"},
};
constexpr OptionRow kPerPageHolePunchOptions[] = {{"Auto", 255}, {"OFF", 0}, {"ON", 1}};
constexpr OptionRow kPerPageTabPaperSizeOptions[] = {{"FBA4TAB", 9, "TabSizeA4"}, {"FBLETTERTAB", 1, "TabSize8"}};
constexpr OptionRow kPerPageTabCountOptions[] = {
    {"1", 1}, {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},   {"8", 8},
    {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
};
constexpr OptionRow kCarbonCopyOrderOptions[] = {{"Page", 0}, {"Tray", 1}};

constexpr FeatureRow kFeatures[] = {
    Switch("JobQVdmFrontCover", DOC_FIELD(bFrontCover), "UseFrontCover"),
    Choice("JobQVdmFrontCoverMode", DOC_FIELD(nFrontCoverMode), "FrontCover", kCoverModes)
        .Under("JobQVdmFrontCover")
        .As(Treatment::CoverMode),
    DeviceChoice("JobQVdmFrontCoverTray", DOC_FIELD(nFrontCoverTray), "FCoverTray", kFrontCoverTrayOptions)
        .Under("JobQVdmFrontCover")
        .As(Treatment::FrontCoverTray),
    Switch("JobQVdmBackCover", DOC_FIELD(bBackCover), "UseBackCover"),
    Choice("JobQVdmBackCoverMode", DOC_FIELD(nBackCoverMode), "BackCover", kCoverModes)
        .Under("JobQVdmBackCover")
        .As(Treatment::CoverMode),
    DeviceChoice("JobQVdmBackCoverTray", DOC_FIELD(nBackCoverTray), "BCoverTray", kBackCoverTrayOptions)
        .Under("JobQVdmBackCover")
        .As(Treatment::BackCoverTray),
    Switch("JobQVdmOHPInterleave", DOC_FIELD(bOHP), "UseOHP_Interleave"),
    DeviceChoice("JobQVdmOHPInterleaveType", DOC_FIELD(nOHPMode), "OHP_Interleave", kOHPInterleaveTypeOptions)
        .Under("JobQVdmOHPInterleave"),
    DeviceChoice("JobQVdmOHPInterleaveTray", DOC_FIELD(nOHPTray), "OHPIntTray", kOHPInterleaveTrayOptions)
        .Under("JobQVdmOHPInterleave"),
    Switch("JobQVdmPIFrontCover", DOC_FIELD(CoverMFP.bPIFCover), "PIFrontCover"),
    DeviceChoice("JobQVdmPIFrontCoverTray", DOC_FIELD(CoverMFP.nPIFCoverTray), "PIFrontCover", kPIFrontCoverTrayOptions)
        .Under("JobQVdmPIFrontCover"),
    Number("JobQVdmPIFrontCoverInsertPage", DOC_FIELD(CoverMFP.nPIFCoverNum), "PIFInsertPage", {1, 20, 1}, "Page")
        .Unlisted(),
    Switch("JobQVdmPIBackCover", DOC_FIELD(CoverMFP.bPIBCover), "PIBackCover"),
    DeviceChoice("JobQVdmPIBackCoverTray", DOC_FIELD(CoverMFP.nPIBCoverTray), "PIBackCover", kPIBackCoverTrayOptions)
        .Under("JobQVdmPIBackCover"),
    Number("JobQVdmPIBackCoverInsertPage", DOC_FIELD(CoverMFP.nPIBCoverNum), "PIBInsertPage", {1, 20, 1}, "Page")
        .Unlisted(),
    Switch("JobQVdmPerPageSetting", DOC_FIELD(CoverMFP.bUsePerPageSet), "PerPageSetting"),
    Choice("JobQVdmPerPageSettingList", DOC_FIELD(CoverMFP.nPerPageList), "PerPageSetting", kPerPageListOptions)
        .Under("JobQVdmPerPageSetting"),
    Text("JobQVdmPerPageSettingListNameText", kComputed, "PerPageEditListName", {0, 16}, "Characters", "List1")
        .Under("JobQVdmPerPageSetting"),
    Choice("JobQVdmPerPageSettingListElements", kComputed, "")
        .Under("JobQVdmPerPageSetting")
        .As(Treatment::PerPageList),
    Choice("JobQVdmPerPageSettingListElement", kComputed, "", kPageEntryStates).Unlisted(),
    Text("JobQVdmPerPageSettingListElementPageNumberText", kComputed, "PerPageNumber", {0, 20}).Unlisted(),
    DeviceChoice("JobQVdmPerPageSettingListElementMode", kComputed, "PerPageListPrintType", kPerPageModeOptions)
        .Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTab", kComputed, "PerPageListTabPaper", kPerPageTabOptions).Unlisted(),
    Text("JobQVdmPerPageSettingListElementTabText", kComputed, "PerPageCaption", {0, 192}).Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTabPosition", kComputed, "PerPageTabPosition", kPerPageTabPositionOptions)
        .Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTabTextOrientation", kComputed, "TabTextOrientation",
           kPerPageTabTextOrientationOptions)
        .Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTabTextPositionV", kComputed, "TabTextPositionV",
           kPerPageTabTextPositionVOptions)
        .Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTabTextPositionH", kComputed, "TabTextPositionH",
           kPerPageTabTextPositionHOptions)
        .Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTabTextFontName", kComputed, "TabTextFontName")
        .As(Treatment::FontName)
        .Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTabTextFontStyle", kComputed, "TabTextFontStyle",
           kPerPageTabTextFontStyleOptions)
        .Unlisted(),
    Number("JobQVdmPerPageSettingListElementTabTextFontSize", kComputed, "TabTextFontSize", {8, 32, 12}, "pt")
        .Unlisted(),
    Choice("JobQVdmPerPageSettingListElementTabTextFontColor", kComputed, "TabTextColor",
           kPerPageTabTextFontColorOptions)
        .As(Treatment::Color)
        .Unlisted(),
    DeviceChoice("JobQVdmPerPageSettingListElementTray", kComputed, "PerPageListPaperSrc", kPerPageTrayOptions)
        .Unlisted(),
    DeviceChoice("JobQVdmPerPageSettingListElementStaple", kComputed, "PerPageListStaple", kPerPageStapleOptions)
        .Unlisted(),
    Switch("JobQVdmPerPageSettingListElementStapleStop", kComputed, "PerPageListStapleEnd").Unlisted(),
    Choice("JobQVdmPerPageSettingListElementHolePunch", kComputed, "PerPageListHolePunch", kPerPageHolePunchOptions)
        .Unlisted(),
    Number("JobQVdmPerPageSettingListElementInsertPageNumber", kComputed, "PerPageInsertPage", {1, 20, 1}, "Number")
        .Unlisted(),
    DeviceChoice("JobQVdmPerPageSettingHolePunchType", DOC_FIELD(nPunchNum), "HolePunch", kHolePunchTypeOptions)
        .Under("JobQVdmPerPageSetting"),
    DeviceChoice("JobQVdmPerPageSettingStapleType", DOC_FIELD(nStapleMode), "Staple", kStapleTypeOptions)
        .Under("JobQVdmPerPageSetting"),
    DeviceChoice("JobQVdmPerPageSettingTabPaperSizeIndex1", kComputed, "TabPaperPaperSize", kPerPageTabPaperSizeOptions)
        .Under("JobQVdmPerPageSetting")
        .As(Treatment::TabPaper),
    Choice("JobQVdmPerPageSettingTabCountIndex1", kComputed, "TabPaperNumofTab", kPerPageTabCountOptions)
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustSpaceAboveIndex1", kComputed, "TabPaperSpaceAbove", {0, 50, 34}, "mm")
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustSpaceBelowIndex1", kComputed, "TabPaperSpaceBelow", {0, 50, 34}, "mm")
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustGapIndex1", kComputed, "TabPaperGap", {0, 20, 10}, "mm")
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustTextPositionIndex1", kComputed, "TabPaperTextPosition", {-10, 10, 0}, "mm")
        .Under("JobQVdmPerPageSetting"),
    DeviceChoice("JobQVdmPerPageSettingTabPaperSizeIndex2", kComputed, "TabPaperPaperSize", kPerPageTabPaperSizeOptions)
        .Under("JobQVdmPerPageSetting")
        .As(Treatment::TabPaper),
    Choice("JobQVdmPerPageSettingTabCountIndex2", kComputed, "TabPaperNumofTab", kPerPageTabCountOptions)
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustSpaceAboveIndex2", kComputed, "TabPaperSpaceAbove", {0, 50, 34}, "mm")
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustSpaceBelowIndex2", kComputed, "TabPaperSpaceBelow", {0, 50, 34}, "mm")
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustGapIndex2", kComputed, "TabPaperGap", {0, 20, 10}, "mm")
        .Under("JobQVdmPerPageSetting"),
    Number("JobQVdmPerPageSettingTabAdjustTextPositionIndex2", kComputed, "TabPaperTextPosition", {-10, 10, 0}, "mm")
        .Under("JobQVdmPerPageSetting"),
    Switch("JobQVdmCarbonCopySetting", DOC_FIELD(CarbonCopyTBL.bCarbonCopy), "Dlg_CarbonCopy"),
    Choice("JobQVdmCarbonCopyOrder", DOC_FIELD(CarbonCopyTBL.nCopyOrder), "CC_CopyOrder", kCarbonCopyOrderOptions)
        .Under("JobQVdmCarbonCopySetting"),
    Switch("JobQVdmCarbonCopyTray1", DOC_FIELD(CarbonCopyTBL.bCopyTray1), "CC_CopyTray1")
        .Under("JobQVdmCarbonCopySetting"),
    Switch("JobQVdmCarbonCopyTray2", DOC_FIELD(CarbonCopyTBL.bCopyTray2), "CC_CopyTray2")
        .Under("JobQVdmCarbonCopySetting"),
    Switch("JobQVdmCarbonCopyTray3", DOC_FIELD(CarbonCopyTBL.bCopyTray3), "CC_CopyTray3")
        .Under("JobQVdmCarbonCopySetting"),
    Switch("JobQVdmCarbonCopyTray4", DOC_FIELD(CarbonCopyTBL.bCopyTray4), "CC_CopyTray4")
        .Under("JobQVdmCarbonCopySetting"),
    Switch("JobQVdmCarbonCopyTray5", DOC_FIELD(CarbonCopyTBL.bCopyTray5), "CC_CopyTray5")
        .Under("JobQVdmCarbonCopySetting"),
    Switch("JobQVdmCarbonCopyTrayLCT", DOC_FIELD(CarbonCopyTBL.bCopyTrayLCT), "CC_CopyTrayLCT")
        .Under("JobQVdmCarbonCopySetting"),
    Switch("JobQVdmCarbonCopyTrayManual", DOC_FIELD(CarbonCopyTBL.bCopyTrayManual), "CC_CopyTrayManual")
        .Under("JobQVdmCarbonCopySetting"),
};

}  // namespace

std::span<const FeatureRow> CoverFeatures() {
    return kFeatures;
}

}  // namespace orbelis::plugin
