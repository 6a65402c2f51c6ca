// The private vocabulary as one model has it: each feature with the model's options, values and limits. A catalog never
// changes once it is built.
#pragma once

#include <unordered_map>

#include "common/device_data/device_data_model.h"
#include "cpsui/normal/ticket/schema/option_entry.h"
#include "cpsui/normal/ticket/vocabulary/vocabulary.h"

namespace orbelis::plugin {

inline constexpr std::string_view kCustomColorOption = "Custom";
/// The red, green and blue of that option.
inline constexpr std::string_view kCustomColorProperties[] = {"RCustom", "GCustom", "BCustom"};

/// Its limits are the model's.
struct FeatureInfo : FeatureRow {
    bool available = false;
    std::vector<OptionEntry> entries = {};

    /// Names and values may both occur twice: the first counts.
    const OptionEntry* FindByValue(int value) const { return FindBy(entries, &OptionEntry::value, value); }
    const OptionEntry* FindByName(std::string_view option) const { return FindBy(entries, &OptionEntry::name, option); }
};

class FeatureCatalog {
public:
    /// Borrows `device`.
    explicit FeatureCatalog(const CDeviceDataModel& device);

    const CDeviceDataModel& Device() const { return device_; }

    /// Every feature of the vocabulary is there, available or not. Throws for any other name.
    const FeatureInfo& operator[](std::string_view name) const { return features_.at(name); }

private:
    void RegisterOptions(FeatureInfo& feature) const;
    bool MergesWithDevice(const FeatureInfo& feature) const;
    void RegisterLimits(FeatureInfo& feature) const;
    void DescribeOption(const FeatureInfo& feature, OptionEntry& option) const;

    const CDeviceDataModel& device_;
    std::unordered_map<std::string_view, FeatureInfo> features_;
};

/// The device's list that a paper feature takes its sizes from.
std::optional<PaperList> PaperListOf(const FeatureRow& feature);

/// "Width", "Height" and the same in dots, the margins and the printable size.
std::vector<ScoredProperty> PaperProperties(const PaperMetrics& metrics);

/// "R", "G" and "B" of a COLORREF; of a custom colour, as parameters.
std::vector<ScoredProperty> ColorProperties(int color, bool isCustom);

}  // namespace orbelis::plugin
