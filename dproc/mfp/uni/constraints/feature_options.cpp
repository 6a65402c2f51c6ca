#include "dproc/mfp/uni/constraints/feature_options.h"

#include <algorithm>
#include <initializer_list>

#include "common/model/ui_variants.h"

namespace orbelis::ui {
namespace {

using Caps = ModelCapabilities;
using Features = std::initializer_list<std::string_view>;

template <auto List>
OptionList ListOf(Caps& capabilities) {
    return capabilities.*List;
}

struct CapabilityList {
    Features features;
    OptionList (*list)(Caps&);
};

const CapabilityList kCapabilityLists[] = {
    {{"PaperSize"}, ListOf<&Caps::pPaperSizeList>},
    {{"OutPaperSize"}, ListOf<&Caps::pOutPaperSizeList>},
    {{"InTray"}, ListOf<&Caps::pInTrayList>},
    {{"FCoverTray"}, ListOf<&Caps::pFCoverTrayList>},
    {{"BCoverTray"}, ListOf<&Caps::pBCoverTrayList>},
    {{"SeparatePageTray"}, ListOf<&Caps::pSeparatePageTrayList>},
    {{"OHPIntTray"}, ListOf<&Caps::pOHPIntTrayList>},
    {{"PIFrontCover_op"}, ListOf<&Caps::pPIFrontCoverList>},
    {{"PIBackCover_op"}, ListOf<&Caps::pPIBackCoverList>},
    {{"MediaType", "MediaType_Tray1", "MediaType_Tray2", "MediaType_Tray3", "MediaType_Tray4", "MediaType_LCT",
      "MediaType_Manual"},
     ListOf<&Caps::pMediaTypeList>},
    {{"MediaWeight"}, ListOf<&Caps::pMediaWeightList>},
    {{"MediaColor"}, ListOf<&Caps::pMediaColorList>},
    {{"MediaPrePunched"}, ListOf<&Caps::pMediaPrePunchedList>},
    {{"MediaTypeList_Tray"}, ListOf<&Caps::pMediaTypeList_TrayList>},
    {{"Resolution"}, ListOf<&Caps::pResolutionList>},
    {{"DoubleSides"}, ListOf<&Caps::pDoubleSidesList>},
    {{"BindingEdge"}, ListOf<&Caps::pBindingEdge_MFPList>},
    {{"Combination_op"}, ListOf<&Caps::pCombinationList>},
    {{"Staple_op", "PerPageStaple"}, ListOf<&Caps::pStapleList>},
    {{"HolePunch_op", "PerPagePunch"}, ListOf<&Caps::pHolePunchList>},
    {{"Folding_op"}, ListOf<&Caps::pFoldingList>},
    {{"OutputTray"}, ListOf<&Caps::pOutputTrayList>},
    {{"OutputOrder"}, ListOf<&Caps::pOutputOrderList>},
    {{"Collate"}, ListOf<&Caps::pCollateList>},
    {{"OHP_Interleave_op"}, ListOf<&Caps::pOHP_InterleaveList>},
    {{"PaperArrangement"}, ListOf<&Caps::pPaperArrangementList>},
    {{"OutputMethod"}, ListOf<&Caps::pOutputMethodList>},
    {{"JobRetention"}, ListOf<&Caps::pJobRetentionList>},
    {{"PerPageListPrintType"}, ListOf<&Caps::pPerPageListPrintTypeList>},
    {{"PerPageListPaperSrc"}, ListOf<&Caps::pPerPageListPaperSrcList>},
    {{"PerPageListStaple"}, ListOf<&Caps::pPerPageListStapleList>},
    {{"NME_Density"}, ListOf<&Caps::pNME_DensityList>},
    {{"SelectColor"}, ListOf<&Caps::pSelectColorList>},
    {{"TwoColors"}, ListOf<&Caps::pTwoColorsList>},
    {{"Smoothing_op"}, ListOf<&Caps::pSmoothing_opList>},
    {{"Thinning_op"}, ListOf<&Caps::pThinning_opList>},
};

/// Tables that hold some of a feature's options once more, for a dialog that offers only those.
struct PartialTables {
    std::string_view feature;
    std::initializer_list<TableName> tables;
};

const PartialTables kPartialTables[] = {
    {"Nup_op", {"NupOptionsNT4", "NupOptionsNoPoster", "NupOptionsNoPosterNT4"}},
    {"NupStyle", {"NupStyleHorizontalOptions", "NupStyleVerticalOptions", "NupStyleCornerOptions"}},
    {"BindingEdge", {"BindingEdgePortraitOptions", "BindingEdgeLandscapeOptions", "BindingPositionOptions"}},
    {"BookletBinding", {"BookletSideOptions", "BookletTopBottomOptions"}},
    {"Combination_op", {"CombinationOptionsLR", "CombinationOptionsUD"}},
    {"Overlay_Shared", {"OverlaySharedOptions"}},
};

struct FeatureTest {
    Features features;
    bool (*holds)(const Caps&);
};

const FeatureTest kLeftOut[] = {
    {{"NME_Type", "NME_PagetoPrint", "NME_StartNumber"}, [](const Caps& c) { return !c.bHeaderFooterNumber_Num; }},
    {{"NME_Color"}, [](const Caps& c) { return !c.bHeaderFooterNumber_Num || !IsColorMfpVariant(); }},
    {{"NME_Density"}, [](const Caps& c) { return !c.bHeaderFooterNumber_Num || !IsUiVariantKey("_PRP_QUALTY_MFP_M"); }},
};

const FeatureTest kLeftOutOfColorMfp[] = {
    {{"ColAdj_Saturation", "ColAdj_Cyan", "ColAdj_Magenta", "ColAdj_Yellow", "ColAdj_Black"},
     [](const Caps&) { return true; }},
    {{"WM_Color", "DevOvlSurfaceSelColor", "DevOvlBackSelColor"},
     [](const Caps& c) { return c.nWatermarkColor == kTypeMono; }},
    {{"CSE_CP_Color", "CPE_CP_Color", "CPE_SS_Color"}, [](const Caps& c) { return c.nCopyProtectColor == kTypeMono; }},
    {{"DPE_DateTimeColor", "DPE_PageNumColor"}, [](const Caps& c) { return c.nDateTimePageColor == 0; }},
    {{"HFE_TextColor"}, [](const Caps& c) { return c.nHeaderFooterColor == 0; }},
    {{"SelectColor_RB"}, [](const Caps& c) { return c.nSelectColorUI == 0; }},
    {{"ColAdj_ColorMatchType", "ColAdj_PureBlack"}, [](const Caps& c) { return c.nColorAdjustType == 1; }},
};

constexpr std::pair<std::string_view, bool FeatureSettings::*> kStopIconNeeds[] = {
    {"PaperOption1", &Caps::bPaperOption1},           {"PaperOption2", &Caps::bPaperOption2},
    {"OHP_Interleave", &Caps::bOHP_Interleave},       {"OHP_Interleave_op", &Caps::bOHP_Interleave},
    {"OHPIntTray", &Caps::bOHP_Interleave},           {"TonerSave", &Caps::bTonerSave},
    {"ColorSeparation", &Caps::bColorSeparation},     {"CarbonCopy", &Caps::bCarbonCopy},
    {"CC_CopyTray1", &Caps::bCC_CopyTray1},           {"CC_CopyTray2", &Caps::bCC_CopyTray2},
    {"CC_CopyTray3", &Caps::bCC_CopyTray3},           {"CC_CopyTray4", &Caps::bCC_CopyTray4},
    {"CC_CopyTray5", &Caps::bCC_CopyTray5},           {"CC_CopyTrayLCT", &Caps::bCC_CopyTrayLCT},
    {"CC_CopyTrayManual", &Caps::bCC_CopyTrayManual},
};

bool Names(Features features, std::string_view feature) {
    return std::ranges::find(features, feature) != features.end();
}

}  // namespace

std::vector<OptionList> FindOptionLists(ModelContext& model, std::string_view feature) {
    const auto deviceOption = std::ranges::find(*model.pDeviceOptions, feature, &OptionRecord::szKeyword);
    if (deviceOption != model.pDeviceOptions->end()) return {deviceOption->pValues};

    std::vector<OptionList> lists;
    for (const CapabilityList& row : kCapabilityLists) {
        if (Names(row.features, feature)) lists.push_back(row.list(*model.pCapabilities));
    }
    if (OptionTable* table = model.options.FindFeature(feature)) lists.emplace_back(*table);
    for (const PartialTables& row : kPartialTables) {
        if (row.feature != feature) continue;
        for (const TableName table : row.tables) lists.emplace_back(model.options[table]);
    }
    return lists;
}

bool IsFeatureLeftOut(const ModelCapabilities& capabilities, std::string_view feature) {
    const auto applies = [&](const FeatureTest& test) {
        return Names(test.features, feature) && test.holds(capabilities);
    };
    return std::ranges::any_of(kLeftOut, applies) ||
           (std::ranges::any_of(kLeftOutOfColorMfp, applies) && IsColorMfpVariant());
}

bool LacksStopIcon(const ModelCapabilities& capabilities, std::string_view feature) {
    return std::ranges::any_of(kStopIconNeeds,
                               [&](const auto& need) { return need.first == feature && !(capabilities.*need.second); });
}

}  // namespace orbelis::ui
