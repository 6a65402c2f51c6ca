#include "cpsui/normal/ticket/vocabulary/vocabulary.h"

namespace orbelis::plugin {
namespace {

const AvailabilityRule kRules[] = {
{"BoxSave", {"Disable", kUnstated}, {"JobQVdmBoxFileName", "JobQVdmBoxNum"}},
{"PICover", {"Disable", kUnstated}, {"JobQVdmPIFrontCover", "JobQVdmPIBackCover"}},
{"DateTimePage", {"Disable", kUnstated}, {"JobQVdmDataStamp", "JobQVdmDateTime", "PageQVdmNumber"}},
{"Overlay_DlgType", {"PrinterOverlay"}, {"JobQVdmOverlayPrintPlacement", "JobQVdmOverlayFileName", "JobQVdmOverlayOverlayName"}},
{"Overlay_DlgType", {"PrinterOverlay", "SoftAndPrinter2Overlay"}, {"JobQVdmOverlayCreate"}},
{"Overlay_DlgType", {"PrinterOverlay", "SoftOverlay", kUnstated}, {"JobQVdmOverlayMode", "JobQVdmOverlayDevOvlSurfacePrint", "JobQVdmOverlayDevOvlSurfaceSelName", "JobQVdmOverlayDevOvlSurfaceSelColor", "JobQVdmOverlayDevOvlSurfaceSelDensity", "JobQVdmOverlayDevOvlSurfaceSelPlacement", "JobQVdmOverlayDevOvlBackPrint", "JobQVdmOverlayDevOvlBackSelName", "JobQVdmOverlayDevOvlBackSelColor", "JobQVdmOverlayDevOvlBackSelDensity", "JobQVdmOverlayDevOvlBackSelPlacement", "JobQVdmOverlayDevOvlSameSurface", "JobQVdmOverlayDevOvlPages"}},
{"HeaderFooterNumber", {"Number", "Disable", kUnstated}, {"JobQVdmHeaderFooter", "JobQVdmHeaderFooterList", "JobQVdmHeaderFooterPrintHeader", "JobQVdmHeaderFooterPrintFooter", "JobQVdmHeaderFooterStartNumber", "JobQVdmHeaderFooterPages", "JobQVdmHeaderFooterTextColor", "JobQVdmHeaderPosition", "JobQVdmFooterPosition"}},
{"HeaderFooterNumber", {"HeaderFooter", "Disable", kUnstated}, {"JobQVdmNumbering", "JobQVdmNumberingType", "JobQVdmNumberingDensity", "JobQVdmNumberingColor", "JobQVdmNumberingMode", "JobQVdmNumberingStartNum"}},
{"CopyProtect_DlgType", {"TYPE3"}, {"JobQVdmCopyProtectString", "JobQVdmCopyProtectDateTime", "JobQVdmCopyProtectCopyProtectEffect", "JobQVdmCopyProtectTextSize", "JobQVdmCopyProtectTextAngle", "JobQVdmCopyProtectSerialNumber", "JobQVdmCopyProtectCopyProtectPlacement", "JobQVdmCopyProtectCopyProtectColor", "JobQVdmCopyProtectDensity", "JobQVdmCopyProtectPatternContrast"}},
{"CopyProtect_DlgType", {"TYPE2", "TYPE3"}, {"JobQVdmCopyProtectDistributionNumber", "JobQVdmCopyProtectJobNumber", "JobQVdmCopyProtectComposite", "JobQVdmCopyProtectStampPlacement", "JobQVdmCopyProtectStampColor", "JobQVdmCopyProtectStampDensity", "JobQVdmCopyProtectDistributionNumberStartNumber", "JobQVdmCopyProtectDistributionNumberStartNumberType"}},
{"CopyProtect_DlgType", {"TYPE2"}, {"JobQVdmCopyProtectCopyProtectPattern"}},
{"DateTimePage_DlgType", {"TYPE2"}, {"JobQVdmDateTimeColor", "JobQVdmDateTimePosition", "PageQVdmNumberTextColor", "PageQVdmNumberPosition", "JobQVdmDateTimeDateTimeDateFormat", "JobQVdmDateTimeDateTimeTimeFormat", "JobQVdmDateTimeDateTimeTimeFormatType"}},
{"PageNumberType", {"TYPE1", kUnstated}, {"PageQVdmNumberStartChapterNum", "PageQVdmNumberPageNumFormat"}},
{"Dlg_ColorAdjust", {"TYPE1", "TYPE2", "Enable", "Disable", kUnstated, "TYPE2Mono"}, {"JobQVdmPrintQualityColoradjustMonochromeDensity", "JobQVdmPrintQualityColoradjustMonochromeBrightness", "JobQVdmPrintQualityColoradjustMonochromeConstrast"}},
{"Dlg_ColorAdjust", {"Disable", "TYPE2Mono"}, {"JobQVdmPrintQualityColoradjustColormatchingType", "JobQVdmPrintQualityColoradjustPureblack", "JobQVdmPrintQualityColoradjustColormatchingTypeForText", "JobQVdmPrintQualityColoradjustPureblackForText", "JobQVdmPrintQualityColoradjustColormatchingTypeForPhoto", "JobQVdmPrintQualityColoradjustPureblackForPhoto", "JobQVdmPrintQualityColoradjustColormatchingTypeForGraph", "JobQVdmPrintQualityColoradjustPureblackForGraph"}},
{"Dlg_ColorSetting", {"TYPE1", "TYPE2", "TYPE3", "TYPE4", "TYPE5", "TYPE6", "TYPE7", "NO_COLOR_SETTING", kUnstated}, {"JobQVdmPrintQualityColoradjustObject", "JobQVdmPrintQualityColoradjustTarget", "JobQVdmPrintQualityColoradjustColormatchingType", "JobQVdmPrintQualityColoradjustPureblack", "JobQVdmPrintQualityColoradjustScreen", "JobQVdmPrintQualityColoradjustSmoothing", "JobQVdmPrintQualityColoradjustColormatchingTypeForText", "JobQVdmPrintQualityColoradjustPureblackForText", "JobQVdmPrintQualityColoradjustScreenForText", "JobQVdmPrintQualityColoradjustColormatchingTypeForPhoto", "JobQVdmPrintQualityColoradjustPureblackForPhoto", "JobQVdmPrintQualityColoradjustScreenForPhoto", "JobQVdmPrintQualityColoradjustSmoothingForPhoto", "JobQVdmPrintQualityColoradjustColormatchingColorbalanceForGraph", "JobQVdmPrintQualityColoradjustScreenSmoothingForGraph"}},
{"Dlg_ColorSetting", {"TYPE1", "TYPE2", "TYPE3", "TYPE4", "TYPE5", "TYPE6", "TYPE7", "MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "NO_COLOR_SETTING", kUnstated}, {"JobQVdmPrintQualityColoradjustBrightness", "JobQVdmPrintQualityColoradjustContrast", "JobQVdmPrintQualityColoradjustSaturation", "JobQVdmPrintQualityColoradjustCyan", "JobQVdmPrintQualityColoradjustMagenta", "JobQVdmPrintQualityColoradjustYellow", "JobQVdmPrintQualityColoradjustBlack", "JobQVdmPrintQualityColoradjustBrightnessForText", "JobQVdmPrintQualityColoradjustContrastForText", "JobQVdmPrintQualityColoradjustSaturationForText", "JobQVdmPrintQualityColoradjustCyanForText", "JobQVdmPrintQualityColoradjustMagentaForText", "JobQVdmPrintQualityColoradjustYellowForText", "JobQVdmPrintQualityColoradjustBlackForText", "JobQVdmPrintQualityColoradjustBrightnessForPhoto", "JobQVdmPrintQualityColoradjustContrastForPhoto", "JobQVdmPrintQualityColoradjustSaturationForPhoto", "JobQVdmPrintQualityColoradjustCyanForPhoto", "JobQVdmPrintQualityColoradjustMagentaForPhoto", "JobQVdmPrintQualityColoradjustYellowForPhoto", "JobQVdmPrintQualityColoradjustBlackForPhoto"}},
{"Dlg_ColorSetting", {"TYPE1", "TYPE2", "TYPE3", "TYPE4", "TYPE5", "TYPE6", "TYPE7", "MFP_COLOR_PCL", "NO_COLOR_SETTING", kUnstated}, {"JobQVdmPrintQualityColoradjustSmoothingForText"}},
{"Dlg_ColorSetting", {"TYPE6", "MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING"}, {"JobQVdmPrintQualityColoradjustImageRGBColorMatch", "JobQVdmPrintQualityColoradjustTextRGBColorMatch", "JobQVdmPrintQualityColoradjustTextRGBGray"}},
{"Dlg_ColorSetting", {"MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING"}, {"JobQVdmPrintQualityColoradjustImageScreen", "JobQVdmPrintQualityColoradjustTextScreen"}},
{"Dlg_ColorSetting", {"TYPE2", "TYPE6", "MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING"}, {"JobQVdmPrintQualityColoradjustImageRGBGray"}},
{"Dlg_ColorSetting", {"TYPE1", "TYPE2", "TYPE5", "TYPE6", "MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING", kUnstated}, {"JobQVdmPrintQualityColoradjustGraphRGBColorMatch", "JobQVdmPrintQualityColoradjustGraphRGBGray"}},
{"Dlg_ColorSetting", {"TYPE1", "TYPE2", "TYPE5", "MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING", kUnstated}, {"JobQVdmPrintQualityColoradjustGraphScreen"}},
{"Dlg_ColorSetting", {"TYPE3", "TYPE4", "TYPE6", "TYPE7", "MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING"}, {"JobQVdmPrintQualityColoradjustGraphicsType"}},
{"Dlg_ColorSetting", {"TYPE6", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING"}, {"JobQVdmPrintQualityColoradjustSimulationProfileMode", "JobQVdmPrintQualityColoradjustRGBColorProfileModeForPhoto", "JobQVdmPrintQualityColoradjustRGBColorProfileModeForGraph", "JobQVdmPrintQualityColoradjustRGBColorProfileModeForText", "JobQVdmPrintQualityColoradjustSimulationMatchPaperColor", "JobQVdmPrintQualityColoradjustSimulationCMYKGray"}},
{"Dlg_ColorSetting", {"TYPE1", "TYPE2", "TYPE5", "TYPE6", "TYPE7", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING", kUnstated}, {"JobQVdmPrintQualityColoradjustDestinationProfileModeForText", "JobQVdmPrintQualityColoradjustDestinationProfileModeForPhoto", "JobQVdmPrintQualityColoradjustDestinationProfileModeForGraph", "JobQVdmPrintQualityColoradjustDestinationProfileNameForText", "JobQVdmPrintQualityColoradjustDestinationFileNameForText", "JobQVdmPrintQualityColoradjustDestinationLocationForText", "JobQVdmPrintQualityColoradjustDestinationProfileNameForPhoto", "JobQVdmPrintQualityColoradjustDestinationFileNameForPhoto", "JobQVdmPrintQualityColoradjustDestinationLocationForPhoto", "JobQVdmPrintQualityColoradjustDestinationProfileNameForGraph", "JobQVdmPrintQualityColoradjustDestinationFileNameForGraph", "JobQVdmPrintQualityColoradjustDestinationLocationForGraph"}},
{"Dlg_ColorSetting", {"TYPE1", "TYPE2", "TYPE3", "TYPE5", "TYPE6", "TYPE7", "MFP_COLOR_PS", "MFP_COLOR_PS_ICCPROF_DISABLE", "MFP_COLOR_PCL", "NO_COLOR_SETTING", kUnstated}, {"JobQVdmPrintQualityColoradjustImageEdgeEnhance", "JobQVdmPrintQualityColoradjustTextEdgeEnhance", "JobQVdmPrintQualityColoradjustGraphEdgeEnhance"}},
{"Dlg_ColorAdjust", {"Disable", "TYPE2"}, {"JobQVdmPrintQualityColoradjustColormatchingColorbalanceForGraph", "JobQVdmPrintQualityColoradjustScreenSmoothingForGraph"}},
{"Dlg_ColorAdjust", {"Disable", "TYPE1", "MFP_COLOR_PCL", "TYPE2Mono"}, {"JobQVdmPrintQualityColoradjustColormatchingTypeForGraph"}},
{"Dlg_ColorAdjust", {"Disable", "TYPE1", "TYPE2", "MFP_COLOR_PCL", "TYPE2Mono"}, {"JobQVdmPrintQualityColoradjustBrightnessForGraph", "JobQVdmPrintQualityColoradjustContrastForGraph", "JobQVdmPrintQualityColoradjustSaturationForGraph", "JobQVdmPrintQualityColoradjustCyanForGraph", "JobQVdmPrintQualityColoradjustMagentaForGraph", "JobQVdmPrintQualityColoradjustYellowForGraph", "JobQVdmPrintQualityColoradjustBlackForGraph"}},
{"Dlg_ColorAdjust", {"Disable", "TYPE1", "MFP_COLOR_PCL"}, {"JobQVdmPrintQualityColoradjustPureblackForGraph", "JobQVdmPrintQualityColoradjustScreenForGraph", "JobQVdmPrintQualityColoradjustSmoothingForGraph"}},
{"PPS_TabPaperSetting", {kUnstated}, {"JobQVdmPerPageSettingListNameText", "JobQVdmPerPageSettingListElements", "JobQVdmPerPageSettingListElement", "JobQVdmPerPageSettingListElementPageNumberText", "JobQVdmPerPageSettingListElementMode", "JobQVdmPerPageSettingListElementTab", "JobQVdmPerPageSettingListElementTabText", "JobQVdmPerPageSettingListElementTabPosition", "JobQVdmPerPageSettingListElementTabTextOrientation", "JobQVdmPerPageSettingListElementTabTextPositionV", "JobQVdmPerPageSettingListElementTabTextPositionH", "JobQVdmPerPageSettingListElementTabTextFontName", "JobQVdmPerPageSettingListElementTabTextFontStyle", "JobQVdmPerPageSettingListElementTabTextFontSize", "JobQVdmPerPageSettingListElementTabTextFontColor", "JobQVdmPerPageSettingListElementTray", "JobQVdmPerPageSettingListElementStaple", "JobQVdmPerPageSettingListElementStapleStop", "JobQVdmPerPageSettingListElementHolePunch", "JobQVdmPerPageSettingListElementInsertPageNumber", "JobQVdmPerPageSettingHolePunchType", "JobQVdmPerPageSettingStapleType"}},
{"PPS_TabPaperSetting", {"Disable", kUnstated}, {"JobQVdmPerPageSettingTabPaperSizeIndex1", "JobQVdmPerPageSettingTabCountIndex1", "JobQVdmPerPageSettingTabAdjustSpaceAboveIndex1", "JobQVdmPerPageSettingTabAdjustSpaceBelowIndex1", "JobQVdmPerPageSettingTabAdjustGapIndex1", "JobQVdmPerPageSettingTabAdjustTextPositionIndex1", "JobQVdmPerPageSettingTabPaperSizeIndex2", "JobQVdmPerPageSettingTabCountIndex2", "JobQVdmPerPageSettingTabAdjustSpaceAboveIndex2", "JobQVdmPerPageSettingTabAdjustSpaceBelowIndex2", "JobQVdmPerPageSettingTabAdjustGapIndex2", "JobQVdmPerPageSettingTabAdjustTextPositionIndex2"}},
{"PerfectBinding", {"Disable", kUnstated}, {"JobQVdmPerfectBinding", "JobQVdmPerfectBindingCoverMode", "JobQVdmPerfectBindingCoverTray", "JobQVdmPerfectBindingCoverDuplex", "JobQVdmPerfectBindingCoverTriming", "JobQVdmPerfectBindingSpinWidth"}},
{"TABImageShift", {"Disable", kUnstated}, {"PageQVdmTABImageShift", "PageQVdmTABImageShiftWidth"}},
{"RectOutMode", {"Disable", kUnstated}, {"JobQVdmRectOutMode"}},
{"PrintWithBlack", {"Disable", kUnstated}, {"JobQVdmPrintWithBlack"}},
{"SoftOverlay_DlgType", {"TYPE1", kUnstated}, {"JobQVdmOtherOverlayList", "JobQVdmOtherOverlayPrint", "JobQVdmOtherOverlayFileName"}},
{"CopyProtect", {"TYPE1", "Enable", kUnstated}, {"JobQVdmCopyProtectOption"}},
{"DateTimePage_DlgType", {"TYPE1"}, {"PageQVdmNumberSkipPagesType"}},
{"DateTimePage_DlgType", {"TYPE2"}, {"PageQVdmNumberPrintCoverType"}},
{"FullBleed", {"Disable", kUnstated}, {"PageQVdmFullBleed"}},
{"MediaType_WeightUnit", {"Disable", kUnstated}, {"JobQVdmDefaultMediaTypeWeightUnitDoc"}},
{"DateTimePageColor", {"Disable"}, {"JobQVdmDateTimeColor", "PageQVdmNumberTextColor"}},
{"HeaderFooterColor", {"Disable"}, {"JobQVdmHeaderFooterTextColor"}},
{"CopyProtectColor", {"TypeMono", "Disable"}, {"JobQVdmCopyProtectCopyProtectColor", "JobQVdmCopyProtectStampColor"}},
{"PPS_TabTextColor", {"Disable"}, {"JobQVdmPerPageSettingListElementTabTextFontColor"}},
{"CarbonCopy", {"Disable", kUnstated}, {"JobQVdmCarbonCopySetting", "JobQVdmCarbonCopyOrder", "JobQVdmCarbonCopyTray1", "JobQVdmCarbonCopyTray2", "JobQVdmCarbonCopyTray3", "JobQVdmCarbonCopyTray4", "JobQVdmCarbonCopyTray5", "JobQVdmCarbonCopyTrayLCT", "JobQVdmCarbonCopyTrayManual"}},
{"FoldPageFinish", {"Disable", kUnstated}, {"PageQVdmFoldPageFinishRange"}},
{"SingleSignOn", {"Disable", kUnstated}, {"JobQVdmSingleSignOn"}},
{"PrintPreview", {"Disable", kUnstated}, {"JobQVdmPrintPreview"}},
};

constexpr std::pair<std::string_view, std::string_view> kDecidingKeys[] = {
{"PageQVdmImageShiftSetup", "ImageShift_SwitchSetup"},
{"JobQVdmCombinationType", "Engine2in1"},
{"JobQVdmOHPInterleave", "OHP_Interleave"},
{"JobQVdmOHPInterleaveType", "OHP_Interleave_op"},
{"JobQVdmPerPageSettingListElementTab", "PPS_TabPaperSetting"},
{"JobQVdmPerPageSettingListElementTabText", "PPS_TabPaper"},
{"JobQVdmPerPageSettingListElementTabPosition", "PPS_TabPosition"},
{"JobQVdmPerPageSettingListElementTray", "PPS_PaperSrc"},
{"JobQVdmPerPageSettingListElementStaple", "PPS_Staple"},
{"JobQVdmPerPageSettingListElementStapleStop", "PPS_FinishStapling"},
{"JobQVdmPerPageSettingListElementHolePunch", "PPS_HolePunch"},
{"JobQVdmPerPageSettingListElementInsertPageNumber", "PPS_InsertPage"},
{"JobQVdmPerPageSettingHolePunchType", "PPS_PunchSetting"},
{"JobQVdmPerPageSettingStapleType", "PPS_StapleSetting"},
{"JobQVdmNumberingType", "NumberDlg_Type"},
{"JobQVdmNumberingDensity", "NumberDlg_Color"},
{"JobQVdmHeaderPosition", "HeaderPosition"},
{"JobQVdmFooterPosition", "FooterPosition"},
{"JobQVdmOverlayCreate", "Overlay"},
{"JobQVdmPrintQualityColorMode2Color", "2Color"},
};

}  // namespace

std::span<const AvailabilityRule> AvailabilityRules() {
    return kRules;
}

std::string_view DecidingKeyOf(const FeatureRow& feature) {
    for (const auto& [name, key] : kDecidingKeys) {
        if (name == feature.name) return key;
    }
    return feature.deviceKey;
}

}  // namespace orbelis::plugin
