#include "cpsui/normal/ticket/converter/feature_catalog.h"

#include "cpsui/normal/ticket/converter/feature_availability.h"

namespace orbelis::plugin {
namespace {

constexpr std::string_view kInputPaperFeature = "PageQVdmPaperSize";
constexpr std::string_view kUndefinedText = "_Undefined_";
constexpr std::string_view kStampTextsKey = "CPE_String";
constexpr ParameterLimits kColorLimits{{0, 255, 0}, "RGB"};

void AppendRows(std::vector<OptionEntry>& entries, std::span<const OptionRow> rows,
                std::string_view keywordPrefix = {}) {
    for (const OptionRow& row : rows) {
        entries.push_back({std::string(row.name), row.value,
                           std::string(keywordPrefix).append(row.keyword.empty() ? row.name : row.keyword)});
    }
}

// The entries that the device has an item for, with the item's value and name.
std::vector<OptionEntry> MatchedEntries(const std::vector<OptionEntry>& entries, const OptionItems& items) {
    std::vector<OptionEntry> matched;
    for (const OptionEntry& entry : entries) {
        const CTicketOptionItem* item = FindBy(items, &CTicketOptionItem::keyword, entry.keyword);
        if (item) matched.push_back({entry.name, item->value.value_or(entry.value), entry.keyword, item->schemaName});
    }
    return matched;
}

// A switch shares its key with the list that it switches, of which none of its rows names an item: it stays as it is,
// rather than taking the items of that list for its own options.
std::vector<OptionEntry> MergeTableOptions(const std::vector<OptionEntry>& entries, OptionItems items) {
    std::erase_if(items, [](const CTicketOptionItem& item) { return !item.value; });
    std::vector<OptionEntry> merged = MatchedEntries(entries, items);
    if (merged.empty() && !entries.empty()) return {};
    for (const CTicketOptionItem& item : items) {
        if (FindBy(merged, &OptionEntry::keyword, item.keyword)) continue;
        merged.push_back({item.keyword, *item.value, item.keyword, item.schemaName});
    }
    return merged;
}

bool IsTabPaperNamed(const CDeviceDataModel& device) {
    const auto setting = device.GetValue("PPS_TabPaperSetting");
    return setting == "Enable" || setting == "TYPE1" || setting == "TYPE2";
}

PaperMetrics MetricsOf(const StandardPaper& paper) {
    const auto dots = [](int length) { return length * kStandardDpi / 2540; };
    const int margin = paper.marginDots;
    return PaperMetrics{paper.width, paper.height, dots(paper.width), dots(paper.height)}.WithMargins(
        {margin, margin, margin, margin});
}

}  // namespace

FeatureCatalog::FeatureCatalog(const CDeviceDataModel& device) : device_(device) {
    const FeatureAvailability availability(device);
    for (const auto group : FeatureGroups()) {
        for (const FeatureRow& row : group) {
            FeatureInfo& feature = features_.emplace(row.name, FeatureInfo{row}).first->second;
            if (!feature.IsParameter()) RegisterOptions(feature);
            RegisterLimits(feature);
            feature.available = availability.IsFeatureAvailable(feature);
        }
    }
}

void FeatureCatalog::RegisterOptions(FeatureInfo& feature) const {
    AppendRows(feature.entries, feature.options);
    if (feature.treatment == Treatment::OutputPaper) {
        AppendRows(feature.entries, (*this)[kInputPaperFeature].options, "Out");
    }
    const OptionItems items = device_.GetFeatureOptions(feature.deviceKey);
    if (feature.kind == FeatureKind::DeviceChoice) {
        auto ofModel = feature.entries.empty() ? MergeTableOptions(feature.entries, items)
                                               : MatchedEntries(feature.entries, items);
        if (!ofModel.empty()) feature.entries = std::move(ofModel);
    } else if (!feature.entries.empty() && MergesWithDevice(feature)) {
        auto merged = MergeTableOptions(feature.entries, items);
        if (!merged.empty()) feature.entries = std::move(merged);
    }

    for (OptionEntry& option : feature.entries) DescribeOption(feature, option);
}

// A choice of the table takes the device's values only from a list that the model keeps; one without options of its
// own takes none. The resolutions are the exception: the table's values are codes of the whole family, while a
// model's settings hold the position in its own list, which the table's values must become to name the settings'
// resolution at all. So are the texts of copy protection where the device's copy security makes them: of its texts only
// the registered stamps have values, those that the settings keep for them, and without these the dialogs' choice of
// a registered stamp would reach no ticket, and a ticket's would become one of the fixed texts.
bool FeatureCatalog::MergesWithDevice(const FeatureInfo& feature) const {
    return feature.deviceKey == "Resolution" || device_.IsOptionListKept(feature.deviceKey) ||
           (feature.deviceKey == kStampTextsKey && device_.HasCopySecurity());
}

void FeatureCatalog::RegisterLimits(FeatureInfo& feature) const {
    ParameterLimits& limits = feature.limits;
    if (feature.treatment == Treatment::WatermarkColor) {
        feature.deviceKey = "WM_ColorSetting";
        limits = kColorLimits;
    } else if (!feature.IsParameter()) {
        return;
    }
    if (feature.kind != FeatureKind::Text) {
        // A range that does not hold its own default is damaged, as the capabilities would be: the feature's own stays.
        const bool inInches = feature.treatment == Treatment::UserPaperInches;
        const auto given = device_.GetParameterRange(feature.deviceKey, inInches);
        if (given && given->minimum <= given->defaultValue && given->defaultValue <= given->maximum)
            limits.range = *given;
    } else if (const auto length = device_.GetLengthRange(feature.deviceKey)) {
        limits.range = *length;
        limits.defaultText = kUndefinedText.substr(0, length->maximum);
    }
}

void FeatureCatalog::DescribeOption(const FeatureInfo& feature, OptionEntry& option) const {
    if (feature.treatment == Treatment::Color || feature.treatment == Treatment::WatermarkColor) {
        const bool isCustom = option.name == kCustomColorOption;
        option.properties = ColorProperties(isCustom ? 0 : option.value, isCustom);
    } else if (feature.treatment == Treatment::TabPaper) {
        const OptionEntry* paper = (*this)[kInputPaperFeature].FindByName(option.name);
        if (paper && IsTabPaperNamed(device_)) option.schemaName = paper->schemaName;
    } else if (const auto list = PaperListOf(feature)) {
        const PaperMetrics* metrics = device_.Papers().FindMetrics(*list, option.keyword, kStandardDpi);
        const StandardPaper* standard = FindStandardPaper(option.name);
        if (metrics && metrics->width > 0) {
            option.properties = PaperProperties(*metrics);
        } else if (standard) {
            option.properties = PaperProperties(MetricsOf(*standard));
        }
    }
}

std::optional<PaperList> PaperListOf(const FeatureRow& feature) {
    switch (feature.treatment) {
        case Treatment::InputPaper: return PaperList::Input;
        case Treatment::OutputPaper: return PaperList::Output;
        case Treatment::HalfPaper: return PaperList::Half;
        case Treatment::QuarterPaper: return PaperList::Quarter;
        default: return std::nullopt;
    }
}

std::vector<ScoredProperty> PaperProperties(const PaperMetrics& metrics) {
    return {
        {"Width", metrics.width},
        {"Height", metrics.height},
        {"WidthDot", metrics.widthDot},
        {"HeightDot", metrics.heightDot},
        {"MarginDotX", metrics.marginDots.left},
        {"MarginDotY", metrics.marginDots.top},
        {"PrintableWidthDot", metrics.printableWidthDot},
        {"PrintableHeightDot", metrics.printableHeightDot},
    };
}

std::vector<ScoredProperty> ColorProperties(int color, bool isCustom) {
    std::vector<ScoredProperty> properties;
    for (const std::string_view name : kCustomColorProperties) {
        properties.emplace_back(isCustom ? name : name.substr(0, 1), color & 0xFF, isCustom);
        color >>= 8;
    }
    return properties;
}

}  // namespace orbelis::plugin
