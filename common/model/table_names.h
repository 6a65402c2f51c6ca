// The names of a model's option tables.
//
// A feature's table bears the feature's keyword, under which data files and constraint rules know
// it. The other tables hold choices that no rule can name, or the variants of a feature's list.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace orbelis {

// clang-format off
inline constexpr std::string_view kFeatureKeywords[] = {
    "PaperSize", "OutPaperSize", "MediaType", "InTray", "Resolution", "DeviceOption", "Orientation",
    "Zoom", "JobOffset", "PaperOption1", "PaperOption2", "FullBleed", "JobName", "HidePassword",
    "ServerSetting", "Nup", "Nup_op", "Combination", "DoubleSides", "AdhesiveBind", "BindingEdge",
    "BindingShift", "ImageShift", "Rotate180", "SaveBlankPaper", "Chapter", "NupStyle",
    "BorderLine", "BorderLine_op", "PosterMarginLine", "BookletBorder", "BindShift_Mode",
    "BindShift_Same", "BindShift_Unit", "ImgShiftMFP_Setup", "ImgShiftMFP_FrontH_op",
    "ImgShiftMFP_FrontV_op", "ImgShiftMFP_BackH_op", "ImgShiftMFP_BackV_op", "ImgShiftMFP_Auto",
    "ImgShiftMFP_Unit", "PrintPosition", "Staple", "HolePunch", "CenterStaple", "CenterErase",
    "Folding", "Trim", "DivideOutput", "PileMode", "Tandem", "PerfectBinding", "PBCoverMode",
    "PBCoverTray", "PBCoverDuplex", "PBCoverTriming", "PerfectBinding_Unit", "TABImageShift_Unit",
    "FrontCover", "FrontCover_op", "BackCover", "BackCover_op", "SeparatePage", "SeparatePage_op",
    "OHP_Interleave", "CarbonCopy", "CC_CopyTray1", "CC_CopyTray2", "CC_CopyTray3", "CC_CopyTray4",
    "CC_CopyTray5", "CC_CopyTrayLCT", "CC_CopyTrayManual", "CC_CopyOrder", "PerPageSetting",
    "PIFrontCover", "PIBackCover", "PerPageListTabPaper", "PerPageListStapleEnd",
    "PerPageListHolePunch", "Overlay", "Overlay_op", "Ovl_Pages", "Ovl_Placement", "Ovl_Create",
    "Overlay_Switch", "DevOvlSurfacePrint", "DevOvlSurfaceSelName", "DevOvlSurfaceSelColor",
    "DevOvlSurfaceSelPlacement", "DevOvlBackPrint", "DevOvlBackSelName", "DevOvlBackSelColor",
    "DevOvlBackSelPlacement", "DevOvlSameSurface", "DevOvlPages", "Ovl_OtherPages", "Watermark",
    "Watermark_op", "WM_Transparent", "WM_FirstPage", "WM_Repeat", "HeaderFooter", "CopyProtect",
    "WM_Sharing", "WM_Style", "WM_Color", "WM_Box", "NME_Type", "NME_PagetoPrint", "NME_Color",
    "HF_Numbering", "HF_Type", "HF_PagetoPrint", "HF_Color", "HF_DateTime", "HF_DatePagetoPrint",
    "HF_PageNumber", "HF_PrintPage", "HFE_SelectDevSetting", "HFE_PrintHeader", "HFE_PrintFooter",
    "HFE_PagetoPrint", "HFE_TextColor", "HFE_HeaderPosition", "HFE_FooterPosition", "CP_StampText",
    "CP_StampType", "CP_FixedStamp_op", "CP_RegistStamp_op", "CP_DateTime", "CP_Date", "CP_Time",
    "CP_SerialNumber", "CP_Color", "CP_Pattern", "CP_PatternSize", "CP_PatternOverWrite",
    "CP_Angle", "CPE_DistributionNumber", "DPE_DateTime", "DPE_DateTimePagetoPrint",
    "DPE_PageNumber", "DPE_PN_PageNumFormat", "SelectColor_RB", "ColorSetting", "TonerSave",
    "PrintWithBlack", "PrintWithBlack_op", "AutoTrapping", "BlackOverPrint", "BlackOverPrint_op",
    "Point4Character", "DiminBarcode", "ColorSeparation", "SelectColor", "TwoColors", "Pattern",
    "ImageCompression", "GlossyMode", "ColAdj_Object", "ColAdj_EachObject_op",
    "ColAdj_ColorMatchType", "ColAdj_PureBlack", "ColAdj_Screen", "ColAdj_Screen2",
    "ColAdj_Smoothing", "ColAdj_MatchBalance", "ColAdj_ScreenSmooth", "ColAdj_RGBProf",
    "ColAdj_DestinationProf", "ColAdj_SimulationProf", "ColAdj_MatchPaperColor",
    "ColAdj_Simu_CMYKGray", "FontDownload", "FontSubstitute", "ICM_Method", "ICM_Intent",
    "Img_RGBProf", "Img_RGBColorMatch", "Img_RGBGray", "Img_Halftone", "Text_RGBProf",
    "Text_RGBColorMatch", "Text_RGBGray", "Text_Halftone", "Graph_RGBProf", "Graph_RGBColorMatch",
    "Graph_RGBGray", "Graph_Halftone", "Img_Edge", "Text_Edge", "Graph_Edge", "SimulationProf",
    "DestinationProf", "MatchPaperColor", "Simu_CMYKGray", "RGBProf", "Img_Destination",
    "Text_Destination", "Graph_Destination", "Graphics", "UserAuthentication", "AccountTrack",
    "DepartmentPassword", "UserAuthentication_RB", "ExcelJobCtrl", "OverlayForPPT", "RectOutMode",
    "RoundOffColorValue", "PrintPreview", "EmailNotify", "2ColorGradation", "ChkBlankRatio",
    "ChkBlankRatio_op", "AuthUseEngine", "EncryptionKey", "EMFSpool", "DisplayConstMsg",
    "UseServerForm", "VerifyAuthentic", "PopupAuthenticDlg", "FixSecurePrint",
    "PopupUserSettingDlg", "OutputMethodPreserve", "ChkWakeUpDevice", "Paper_Unit",
    "CPE_CompositeMethod", "CPE_CP_Color", "CPE_SS_Color", "DateTime", "PageNumber",
    "DPE_DateTimeColor", "DPE_PageNumColor", "Numbering", "CopyProtect_op", "CSE_String",
    "CSE_String_op", "CSE_DistributionNumber", "CSE_CP_Color", "CSE_CP_Placement", "CSE_CP_Effect",
    "CSE_TextAngle", "UserAuthentic_NoPassWord",
};

inline constexpr std::string_view kAuxiliaryTableNames[] = {
    "InterimTimeZoneOptions", "InterimSSCOptions", "DeferredMediaSelectionOptions", "NupOptionsNT4",
    "NupOptionsNoPoster", "NupOptionsNoPosterNT4", "BindingEdgePortraitOptions",
    "BindingEdgeLandscapeOptions", "BindingPositionOptions", "NupStyleHorizontalOptions",
    "NupStyleVerticalOptions", "NupStyleCornerOptions", "BookletSideOptions",
    "BookletTopBottomOptions", "CombinationOptionsLR", "CombinationOptionsUD",
    "FrontCoverOptionsPJL", "BackCoverOptionsPJL", "PerPageListSlots", "TabNumberOptions",
    "TabContinueOptions", "TabTextOrientationOptions", "TabTextVerticalOptions",
    "TabTextHorizontalOptions", "TabTextStyleOptions", "TabTextColorOptions", "DateFormatOptions",
    "TimeFormatOptions", "DPEDateTimeSwitchOptions", "DPEDateTimePositionOptions",
    "DPEPageNumberSwitchOptions", "DPEPageNumCoverOptions", "DPEPageNumSkipOptions",
    "DPEPageNumPositionOptions", "CPEStringOptions", "CPETextSizeOptions", "CPETextAngleOptions",
    "CPEEffectOptions", "CPEPlacementOptions", "CPEPatternOptions", "CPESSPlacementOptions",
    "CSETextSizeOptions", "CSEPatternOptions", "CPDEStringOptions", "CPDETextSizeOptions",
    "CPDETextAngleOptions", "CPDEEffectOptions", "CPDEPlacementOptions", "CPDEPatternOptions",
    "CPDEColorOptions", "EdgeOptions", "TextRGBProfShortOptions", "ImgRGBProfShortOptions",
    "GraphRGBProfShortOptions", "ColAdjSimulationExtraOptions", "DeviceWebPageOptions",
    "OverlaySharedOptions",
};
// clang-format on

inline constexpr size_t kFeatureCount = std::size(kFeatureKeywords);
inline constexpr size_t kOptionTableCount = kFeatureCount + std::size(kAuxiliaryTableNames);

/// One of the names above, given as a literal. A misspelt name does not compile.
class TableName {
public:
    consteval TableName(const char* name) {
        while (NameAt(index_) != name) {
            ++index_;
        }
    }

    constexpr size_t Index() const { return index_; }
    constexpr std::string_view Name() const { return NameAt(index_); }

private:
    static constexpr std::string_view NameAt(size_t index) {
        return index < kFeatureCount ? kFeatureKeywords[index] : kAuxiliaryTableNames[index - kFeatureCount];
    }

    size_t index_ = 0;
};

}  // namespace orbelis
