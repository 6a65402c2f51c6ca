#include "common/model/option_text_loader.h"

#include <span>

#include "base/text.h"
#include "common/datafile/sections.h"

namespace orbelis {
namespace {

constexpr size_t kMaxShortTextLength = 31;

struct TextSource {
    // A section that bears the name of its table.
    consteval TextSource(const char* name) : section(name), table(name) {}
    consteval TextSource(const char* sectionName, TableName tableName) : section(sectionName), table(tableName) {}

    std::string_view section;
    TableName table;
};

// clang-format off
constexpr TextSource kTextSources[] = {
    "ServerSetting", {"InterimSSC", "InterimSSCOptions"}, {"Lumeview", "DeviceWebPageOptions"},

    {"Nup", "Nup_op"}, "NupStyle", {"BindingEdge_MFP", "BindingPositionOptions"},
    {"BorderLine", "BorderLine_op"}, {"BookletBinding_Port", "BookletSideOptions"},
    {"BookletBinding_Land", "BookletTopBottomOptions"},

    "PBCoverMode", "PBCoverTray", {"SeparatePage", "SeparatePage_op"},
    {"FrontCover", "FrontCover_op"}, {"FrontCover", "FrontCoverOptionsPJL"},
    {"BackCover", "BackCover_op"}, {"BackCover", "BackCoverOptionsPJL"},

    {"PerPageSetting", "PerPageListSlots"},
    "PerPageListStapleEnd", "PerPageListHolePunch", "PerPageListTabPaper",
    {"TabPaperNumofTab", "TabNumberOptions"}, {"PerPageTabPosition", "TabContinueOptions"},
    {"TabTextOrientation", "TabTextOrientationOptions"},
    {"TabTextPositionV", "TabTextVerticalOptions"},
    {"TabTextPositionH", "TabTextHorizontalOptions"},
    {"TabTextFontStyle", "TabTextStyleOptions"}, {"TabTextColor", "TabTextColorOptions"},

    "Ovl_Pages", "Ovl_Placement", "DevOvlSurfaceSelName", "DevOvlSurfaceSelColor",
    "DevOvlSurfaceSelPlacement", "DevOvlBackSelColor", "DevOvlBackSelPlacement", "DevOvlPages",
    "WM_Style", "WM_Color", "WM_Box",

    "HFE_SelectDevSetting", "HFE_PagetoPrint", "HFE_TextColor",
    "HF_Type", "HF_PagetoPrint", "HF_Color", "HF_DatePagetoPrint", "HF_PrintPage",
    "NME_Type", "NME_PagetoPrint", "NME_Color",
    {"CP_FixedStamp", "CP_FixedStamp_op"}, {"CP_RecordStamp", "CP_RegistStamp_op"}, "CP_Date",
    "CP_Time", "CP_Color", "CP_Pattern", "CP_PatternSize", "CP_PatternOverWrite", "CP_Angle",
    {"DateFormat", "DateFormatOptions"}, {"TimeFormat", "TimeFormatOptions"},
    "DPE_DateTimePagetoPrint", "DPE_DateTimeColor", "DPE_PageNumColor", "DPE_PN_PageNumFormat",
    {"DPE_DateTimePosition", "DPEDateTimePositionOptions"},
    {"DPE_PageNumPosition", "DPEPageNumPositionOptions"},

    "ColAdj_Simu_CMYKGray", {"ColAdj_EachObject", "ColAdj_EachObject_op"}, "ColAdj_ColorMatchType",
    "ColAdj_Screen", "ColAdj_Screen2", "ColAdj_Smoothing", "ColAdj_MatchBalance",
    "ColAdj_ScreenSmooth", "Pattern", "ImageCompression", "FontDownload",
};

constexpr TextSource kProfileTexts[] = {"ColAdj_RGBProf", "ColAdj_DestinationProf"};

// Copy protection by the driver: its options take the place of the device's.
constexpr struct { TableName table, replacement; } kDriverCopyProtectTables[] = {
    {"CPEStringOptions", "CPDEStringOptions"},
    {"CPETextSizeOptions", "CPDETextSizeOptions"},
    {"CPETextAngleOptions", "CPDETextAngleOptions"},
    {"CPEEffectOptions", "CPDEEffectOptions"},
    {"CPEPlacementOptions", "CPDEPlacementOptions"},
    {"CPEPatternOptions", "CPDEPatternOptions"},
    {"CPE_CP_Color", "CPDEColorOptions"},
};

constexpr TextSource kDriverCopyProtectTexts[] = {
    {"CPDE_TextSize", "CPETextSizeOptions"}, {"CPDE_TextAngle", "CPETextAngleOptions"},
    {"CPDE_Effect", "CPEEffectOptions"}, {"CPDE_Placement", "CPEPlacementOptions"},
    {"CPDE_Color", "CPE_CP_Color"},
};

constexpr TextSource kDeviceCopyProtectTexts[] = {
    {"CPE_TextSize", "CPETextSizeOptions"}, {"CPE_TextAngle", "CPETextAngleOptions"},
    {"CPE_CP_Effect", "CPEEffectOptions"}, {"CPE_CP_Placement", "CPEPlacementOptions"},
    "CPE_CP_Color", {"CPE_SS_Placement", "CPESSPlacementOptions"}, "CPE_SS_Color",
    {"CSE_TextSize", "CSETextSizeOptions"}, "CSE_TextAngle", "CSE_CP_Color", "CSE_CP_Placement",
    "CSE_CP_Effect",
};
// clang-format on

// An item that the section has gives its text even when that is empty: the model then shows none for that option. An
// item without any text leaves the option's own.
void TakeItemText(OptionRecord& option, const SectionText& item, size_t maxLength = kMaxOptionTextLength) {
    if (item.hasText) option.szText = item.text.substr(0, maxLength);
}

void SetTexts(const DataFileReader& file, std::span<const TextSource> sources, FeatureTable& options,
              size_t maxLength = kMaxOptionTextLength) {
    for (const TextSource& source : sources) {
        SetOptionListTexts(file, source.section, options[source.table], maxLength);
    }
}

// Keeps the options that the section names, in its order. It may name no more than there are.
void ReorderOptionList(const DataFileReader& file, std::string_view section, OptionTable& table) {
    std::vector<SectionText> items = ReadTextTable(file, section);
    if (items.empty()) return;
    items.resize(std::min(items.size(), table.size()));
    OptionTable offered;
    for (const SectionText& item : items) {
        if (const OptionRecord* option = FindOption(table, item.key)) {
            TakeItemText(offered.emplace_back(*option), item);
        }
    }
    table = std::move(offered);
}

void LoadDriverCopyProtectLists(const DataFileReader& file, ModelContext& model) {
    FeatureTable& options = model.options;
    for (const auto& [table, replacement] : kDriverCopyProtectTables) {
        options[table] = options[replacement];
    }
    SetTexts(file, kDriverCopyProtectTexts, options);
    ReorderOptionList(file, "CPDE_String", options["CPEStringOptions"]);
    ReorderOptionList(file, "CPDE_Pattern", options["CPEPatternOptions"]);
    CopyText(model.DocDModeDefault.szCPFontName, TextOf(model.DefaultWatermark.szFontName));
}

void LoadDeviceCopyProtectLists(const DataFileReader& file, const ModelCapabilities& capabilities,
                                FeatureTable& options) {
    if (capabilities.nCopyProtect == 2 || capabilities.nCopyProtect == 3) {
        SetOptionListTexts(file, "CSE_String", options["CSE_String_op"]);
    } else if (capabilities.nCopyProtect_DlgType == 3) {
        ReorderOptionList(file, "CPE_StringTYPE3_op", options["CPEStringOptions"]);
    } else {
        SetOptionListTexts(file, "CPE_String", options["CPEStringOptions"]);
    }
    SetTexts(file, kDeviceCopyProtectTexts, options);
    ReorderOptionList(file, "CPE_CP_Pattern", options["CPEPatternOptions"]);
    ReorderOptionList(file, "CopyProtect_op", options["CopyProtect_op"]);
    ReorderOptionList(file, "CSE_CP_Pattern", options["CSEPatternOptions"]);
}

void SetCapabilityListTexts(const DataFileReader& file, ModelCapabilities& capabilities) {
    SetOptionListTexts(file, "HolePunch", capabilities.pHolePunchList, kMaxShortTextLength);
    SetOptionListTexts(file, "Folding", capabilities.pFoldingList);
    SetOptionListTexts(file, "Combination", capabilities.pCombinationList, kMaxShortTextLength);
    SetOptionListTexts(file, "OutputOrder", capabilities.pOutputOrderList, kMaxShortTextLength);
    if (!capabilities.bTwoColors) {
        SetOptionListTexts(file, "TwoColors", capabilities.pTwoColorsList);
    }
}

void LinkPerPageValueLists(ModelContext& model) {
    ModelCapabilities& capabilities = *model.pCapabilities;
    auto& items = model.PerPageListItems;
    FindOption(items, "PerPageListPrintType")->pValues = capabilities.pPerPageListPrintTypeList;
    FindOption(items, "PerPageListPaperSrc")->pValues = capabilities.pPerPageListPaperSrcList;
    FindOption(items, "PerPageListStaple")->pValues = capabilities.pPerPageListStapleList;
}

}  // namespace

void SetOptionListTexts(const DataFileReader& file, std::string_view section, OptionList options, size_t maxLength) {
    for (const SectionText& item : ReadTextChain(file, section)) {
        if (OptionRecord* option = FindOption(options, item.key)) {
            TakeItemText(*option, item, maxLength);
        }
    }
}

void LoadOptionTexts(const DataFileReader& file, ModelContext& model) {
    ModelCapabilities& capabilities = *model.pCapabilities;
    FeatureTable& options = model.options;

    SetTexts(file, kTextSources, options);
    SetTexts(file, kProfileTexts, options, kMaxProfileTextLength);
    options.RefreshExcerptsOf("Nup_op");
    options.RefreshExcerptsOf("NupStyle");
    options.RefreshExcerptsOf("DevOvlSurfaceSelName");
    ReorderOptionList(file, "EdgeType_op", options["EdgeOptions"]);

    if (capabilities.nImageCompression == 1) {
        std::erase_if(options["ImageCompression"],
                      [](const OptionRecord& option) { return option.szKeyword == "Comp_Reduction"; });
    }
    if (capabilities.nDateTimePage_DlgType == 1) {
        SetOptionListTexts(file, "DPE_PageNumPrintCover", options["DPEPageNumCoverOptions"]);
    } else {
        SetOptionListTexts(file, "DPE_PageNumSkipPages", options["DPEPageNumSkipOptions"]);
    }
    if (capabilities.nCopyProtect == kCopyProtectByDriver) {
        LoadDriverCopyProtectLists(file, model);
    } else {
        LoadDeviceCopyProtectLists(file, capabilities, options);
    }
    SetCapabilityListTexts(file, capabilities);
    LinkPerPageValueLists(model);
}

}  // namespace orbelis
