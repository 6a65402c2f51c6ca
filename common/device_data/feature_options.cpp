// The option lists of CDeviceDataModel: which section holds a feature, how it is laid out, and what is left out of it.
#include "common/device_data/device_data_model.h"
#include "common/device_data/feature_pages.h"

namespace orbelis {
namespace {

using Names = std::initializer_list<std::string_view>;

constexpr std::string_view kAutoTray = "InTrayAuto";
constexpr std::string_view kSameAsBodyTray = "SAMEASBODY";
constexpr std::string_view kProtectionPrefix = "CPE_";
constexpr std::string_view kSecurityPrefix = "CSE_";
constexpr std::string_view kMachineStampPrefix = "CPE_MachineSetting";
constexpr int kFirstMachineStamp = 101;

// The tray lists that take the input trays' codes and names, which the model keeps from the start.
const Names kConvertedTrayFeatures = {"FCoverTray",   "BCoverTray",  "SeparatePageTray",   "OHPIntTray",
                                      "PIFrontCover", "PIBackCover", "PerPageListPaperSrc"};

const Names kCopySecurityFeatures = {"CPE_String",       "CPE_TextSize",   "CPE_TextAngle", "CPE_CP_Color",
                                     "CPE_CP_Placement", "CPE_CP_Pattern", "CPE_CP_Effect"};

bool Contains(Names names, std::string_view name) {
    return std::ranges::count(names, name) != 0;
}

// A record that the file does not hold is no option; the others keep their places in the section, which a list of
// positions counts.
template <class Record, class Build>
OptionItems ReadOptionRecords(const DataFileReader& file, std::string_view section, const Build& build) {
    OptionItems items;
    int position = 0;
    for (const std::optional<Record>& record : ReadSectionSlots<Record>(file, section)) {
        if (record) items.push_back(build(*record, position));
        ++position;
    }
    return items;
}

OptionItems ReadKeywords(const DataFileReader& file, std::string_view section) {
    return ReadOptionRecords<qpd::TextItem>(
        file, section, [&](const auto& record, int) { return ReadOptionItem(file, record, std::nullopt); });
}

OptionItems ReadValues(const DataFileReader& file, std::string_view section) {
    return ReadOptionRecords<qpd::OptionHead>(
        file, section, [&](const auto& record, int) { return ReadOptionItem(file, record, record.value); });
}

template <class Record>
OptionItems ReadNamedValues(const DataFileReader& file, std::string_view section) {
    return ReadOptionRecords<Record>(file, section, [&](const Record& record, int) {
        CTicketOptionItem item = ReadOptionItem(file, record.head, record.head.value);
        item.schemaName = item.schemaName2 = TextOf(record.name);
        return item;
    });
}

OptionItems ReadPositions(const DataFileReader& file, std::string_view section) {
    return ReadOptionRecords<qpd::TextItem>(
        file, section, [&](const auto& record, int position) { return ReadOptionItem(file, record, position); });
}

OptionItems ReadNothing(const DataFileReader&, std::string_view) {
    return {};
}

OptionItems ReadTextList(const DataFileReader& file, std::string_view section) {
    OptionItems items;
    for (SectionText& text : ReadTextChain(file, section)) {
        std::erase(text.label, '&');
        items.push_back({text.key, text.label.empty() ? text.key : text.label});
    }
    return items;
}

struct RecordKind {
    OptionItems (*read)(const DataFileReader& file, std::string_view section);
    Names sections;
    bool kept = true;  ///< whether the model keeps the list once read
};

// Any other section is a list of texts.
// clang-format off
const RecordKind kFeatureRecordKindTable[] = {
    {ReadNamedValues<qpd::TrayItem>, {"InTray"}},
    {ReadNamedValues<qpd::MediaTypeItem>, {"MediaType2"}},
    {ReadNamedValues<qpd::OptionItem>,
     {"Combination", "Folding", "MediaColor", "MediaWeight", "OHP_Interleave", "OutputTray", "OutputMethod",
      "JobRetention", "OutputOrder", "PaperArrangement", "PerPageListStaple", "PerPageListPrintType", "MediaPrePunched",
      "Prof_Location", "OvlForm_Location", "HolePunch", "Staple", "DoubleSides", "SelectColor"}},
    // "SelectColor2", which stands in for "SelectColor", keeps tray flags where that list keeps print-schema names
    // (qpd::ColorItem): it gives values alone.
    {ReadValues,
     {"Collate", "SelectColor2", "TabPaperPaperSize", "PaperOption1", "PaperOption2", "Img_Edge", "Text_Edge",
      "Graph_Edge", "EdgeType", "PrintPreview", "RectOutMode", "ExcelJobCtrl", "AutoAcquisition", "EMFSpool",
      "EncryptionKey"}},
    {ReadPositions, {"Resolution"}, false},
    {ReadKeywords,
     {"FCoverTray", "BCoverTray", "SeparatePageTray", "OHPIntTray", "PIFrontCover", "PIBackCover",
      "PerPageListPaperSrc", "Smoothing_op", "Thinning_op", "EdgeType_op", "CPE_CP_Pattern", "CPE_StringTYPE3_op",
      "NME_Density", "ColorSetting", "Img_RGBColorMatch", "Img_Halftone", "Img_RGBGray", "Img_RGBProf",
      "Text_RGBColorMatch", "Text_Halftone", "Text_RGBGray", "Text_RGBProf", "Graph_RGBColorMatch", "Graph_Halftone",
      "Graph_RGBGray", "Graph_RGBProf", "Graphics", "MatchPaperColor", "SimulationProf", "DestinationProf",
      "Simu_CMYKGray", "BindingEdge_MFP", "PrintWithBlack_op", "Overlay_Switch", "BindingEdge_PRN_Portrait",
      "BindingEdge_PRN_Landscape", "CopyProtect_op", "CSE_CP_Pattern", "ColAdj_PureBlack", "HFE_HeaderPosition",
      "HFE_FooterPosition", "PBCoverTray"}, false},
    {ReadNothing, {"Watermark"}, false},
};
// clang-format on

constexpr std::pair<std::string_view, PaperList> kPaperSections[] = {
    {"PaperSize", PaperList::Input},
    {"OutPaperSize", PaperList::Output},
    {"XPS_OutHalfPaperSize", PaperList::Half},
    {"XPS_OutQuarterPaperSize", PaperList::Quarter},
};

constexpr std::pair<std::string_view, std::string_view> kLandscapeSections[] = {
    {"BindingEdge_PRN_Portrait", "BindingEdge_PRN_Landscape"},
    {"BookletBinding_Port", "BookletBinding_Land"},
};

// The options that a section loses when a setting has a value, when it has another, and when it is absent.
struct OptionFilter {
    std::string_view section;
    std::string_view key;
    std::string_view value;
    Names withValue;
    Names withOther;
    Names withNone;
};

// clang-format off
const OptionFilter kOptionFilters[] = {
    {"SelectColor", "2Color", "Disable", {"2Color"}, {}, {}},
    {"FrontCover", "FCoverPrint", "Driver",
     {"Blank_FCover_PJL", "Print_FCover_PJL"}, {"Blank_FCover", "Print_S_FCover", "Print_D_FCover"}, {}},
    {"BackCover", "FCoverPrint", "Driver",
     {"Blank_BCover_PJL", "Print_BCover_PJL"}, {"Blank_BCover", "Print_S_BCover", "Print_D_BCover"}, {}},
    {"Ovl_Pages", "SoftOverlay_DlgType", "TYPE2", {"Ovl_FirstPage"}, {"Ovl_FirstPageOnly"}, {"Ovl_FirstPageOnly"}},
    {"WM_Color", "WatermarkColor", "TypeMono", {}, {"WM_TextDensity"}, {"WM_TextDensity"}},
};
// clang-format on

void NumberByKeyword(OptionItems& items) {
    for (CTicketOptionItem& item : items) {
        const size_t digit = item.keyword.find_first_of("0123456789");
        if (digit != std::string::npos) item.value = LeadingInt(item.keyword.substr(digit));
    }
}

// The options that a copy-security section names with "CSE_" where the ticket has "CPE_", by the ticket's keyword.
struct CopyProtectItemGroup {
    std::string_view section;
    Names keywords;
};

// clang-format off
const CopyProtectItemGroup kCopyProtectItemGroups[] = {
    {"CSE_String",
     {"CPE_InvalidCopy", "CPE_COPY", "CPE_Invalid", "CPE_InternalUse", "CPE_Confidential", "CPE_DRAFT",
      "CPE_TopSecret", "CPE_IllegalCopy", "CPE_MachineSetting1", "CPE_MachineSetting2", "CPE_MachineSetting3",
      "CPE_MachineSetting4", "CPE_MachineSetting5", "CPE_MachineSetting6", "CPE_MachineSetting7",
      "CPE_MachineSetting8"}},
    {"CSE_TextSize", {"CPE_TextSize_Small", "CPE_TextSize_Normal", "CPE_TextSize_Large"}},
    {"CSE_TextAngle", {"CPE_TextAngle_P45", "CPE_TextAngle_0", "CPE_TextAngle_M45"}},
    {"CSE_CP_Color", {"CPE_CP_Black", "CPE_CP_Magenta", "CPE_CP_Cyan"}},
    {"CSE_CP_Placement", {"CPE_CP_Front", "CPE_CP_Back"}},
    {"CSE_CP_Pattern",
     {"CPE_CP_Pattern1", "CPE_CP_Pattern2", "CPE_CP_Pattern3", "CPE_CP_Pattern4", "CPE_CP_Pattern5", "CPE_CP_Pattern6",
      "CPE_CP_Pattern7", "CPE_CP_Pattern8"}},
    {"CSE_CP_Effect", {"CPE_CP_EmbossText", "CPE_CP_EmbossBackground"}},
};
// clang-format on

// Only the options of the section's own group are renamed, each the first item of its keyword; the device's registered
// stamps take the numbers that the settings hold for them.
void RenameCopyProtectItems(std::string_view section, OptionItems& items) {
    const CopyProtectItemGroup* group = FindBy(kCopyProtectItemGroups, &CopyProtectItemGroup::section, section);
    if (!group) return;
    for (const std::string_view keyword : group->keywords) {
        const std::string device = std::string(kSecurityPrefix).append(keyword.substr(kProtectionPrefix.size()));
        CTicketOptionItem* item = FindBy(items, &CTicketOptionItem::keyword, device);
        if (!item) continue;
        item->keyword = keyword;
        if (keyword.starts_with(kMachineStampPrefix)) {
            item->value = kFirstMachineStamp - 1 + LeadingInt(keyword.substr(kMachineStampPrefix.size()));
        }
    }
}

void KeepDensityOnly(OptionItems& items) {
    std::erase_if(items, [](const CTicketOptionItem& item) { return item.keyword != "WM_ColorSetting"; });
    for (CTicketOptionItem& item : items) item.keyword = "WM_TextDensity";
}

}  // namespace

OptionItems CDeviceDataModel::GetFeatureOptions(std::string_view feature) const {
    if (!file_ || !IsEnabled(feature)) return {};
    for (const auto& [name, list] : kPaperSections) {
        if (name == feature) return papers_.Options(list);
    }
    const std::string section = SectionOfFeature(feature);
    if (!file_->FindDataSection(section)) return ReadTextList(*file_, FindFeaturePage(section));

    OptionItems items = ReadOptionSection(section);
    FilterOptions(section, items);
    NameTrayOptions(section, items);
    return items;
}

bool CDeviceDataModel::IsOptionListKept(std::string_view feature) const {
    if (!file_ || feature.empty()) return false;
    if (Contains({"MediaType", "PaperSize", "OutPaperSize"}, feature) || Contains(kConvertedTrayFeatures, feature)) {
        return true;
    }
    // Under another name than the feature's, the list is kept where the feature cannot find it.
    if (SectionOfFeature(feature) != feature || !file_->FindDataSection(feature)) return false;
    const auto kind = std::ranges::find_if(kFeatureRecordKindTable,
                                           [&](const RecordKind& each) { return Contains(each.sections, feature); });
    return kind != std::end(kFeatureRecordKindTable) && kind->kept;
}

bool CDeviceDataModel::HasOption(std::string_view feature, std::string_view keyword) const {
    return std::ranges::count(GetFeatureOptions(feature), keyword, &CTicketOptionItem::keyword) != 0;
}

int CDeviceDataModel::GetTrayCount() const {
    return std::ranges::count_if(GetFeatureOptions("InTray"),
                                 [](const auto& tray) { return tray.keyword != kAutoTray; });
}

std::string CDeviceDataModel::SectionOfFeature(std::string_view feature) const {
    if (feature == "MediaType") return "MediaType2";
    if (feature == "SelectColor" && !file_->FindDataSection(feature)) return "SelectColor2";
    if (feature == "BindingEdge") return IsValue(feature, "4Bind") ? "BindingEdge_PRN_Portrait" : "BindingEdge_MFP";
    if (HasCopySecurity() && Contains(kCopySecurityFeatures, feature)) {
        return std::string(kSecurityPrefix).append(feature.substr(kProtectionPrefix.size()));
    }
    if (feature == "CPE_String" && IsValue("CopyProtect_DlgType", "TYPE3")) return "CPE_StringTYPE3_op";
    return std::string(feature);
}

OptionItems CDeviceDataModel::ReadOptionSection(std::string_view section) const {
    for (const RecordKind& kind : kFeatureRecordKindTable) {
        if (Contains(kind.sections, section)) return kind.read(*file_, section);
    }
    return ReadTextList(*file_, section);
}

void CDeviceDataModel::FilterOptions(std::string_view section, OptionItems& items) const {
    if (items.empty()) return;
    for (const auto& [portrait, landscape] : kLandscapeSections) {
        if (section == portrait) std::ranges::move(GetFeatureOptions(landscape), std::back_inserter(items));
    }
    if (const OptionFilter* filter = FindBy(kOptionFilters, &OptionFilter::section, section)) {
        const auto value = GetValue(filter->key);
        const Names unwanted = !value                   ? filter->withNone
                               : value == filter->value ? filter->withValue
                                                        : filter->withOther;
        // To remove an option is to remove its first item: a keyword that a list holds twice keeps the second.
        for (const std::string_view keyword : unwanted) {
            const auto item = std::ranges::find(items, keyword, &CTicketOptionItem::keyword);
            if (item != items.end()) items.erase(item);
        }
    }
    if (section == "Smoothing_op" || section == "Thinning_op") NumberByKeyword(items);
    if (HasCopySecurity()) RenameCopyProtectItems(section, items);
    if (section == "WM_Color" && IsValue("WatermarkColor", "TypeMono")) KeepDensityOnly(items);
}

// The options of the cover and insert features stand for input trays, and take their codes and names: each its own
// tray's name, as two trays may have one code, and the body's tray the name of the automatic choice.
void CDeviceDataModel::NameTrayOptions(std::string_view section, OptionItems& items) const {
    for (CTicketOptionItem& item : items) {
        const InputTray* tray = trays_.FindTrayByFeatureOption(section, item.keyword);
        if (!tray) continue;
        item.value = tray->bin;
        item.schemaName = (tray->keyword == kSameAsBodyTray ? trays_.AutoTray() : *tray).text;
    }
}

}  // namespace orbelis
