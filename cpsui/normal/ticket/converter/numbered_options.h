// The options "List0001" and so on, which stand for the entries of a list that the user keeps.
#pragma once

#include "base/format.h"
#include "common/stores/profile_store.h"
#include "cpsui/normal/ticket/converter/feature_catalog.h"

namespace orbelis::plugin {

struct NumberedList {
    static constexpr std::string_view kPrefix = "List";

    Treatment treatment;
    int firstValue;   ///< in the settings
    int firstNumber;  ///< in the name
    int capacity;
    std::optional<ProfileKind> profiles = {};

    bool Holds(int value) const { return value >= firstValue && value - firstValue < capacity; }

    OptionEntry OptionAt(int index, std::wstring displayText = {}) const {
        return {.name = Format("%s%04d", kPrefix, firstNumber + index),
                .value = firstValue + index,
                .displayText = std::move(displayText)};
    }

    /// Nothing for a name of another form. The number is the digits right after the prefix, as far as they go: "List",
    /// "List 3" and "List+3" have none, which is the first entry.
    std::optional<int> ValueOf(std::string_view option) const {
        if (!option.starts_with(kPrefix) || (option == kPrefix && !profiles)) return std::nullopt;
        const int number = std::clamp(LeadingDigits(option.substr(kPrefix.size())), firstNumber, INT16_MAX);
        return firstValue + number - firstNumber;
    }
};

inline constexpr NumberedList kNumberedLists[] = {
    {Treatment::WatermarkList, 0, 1, INT_MAX},
    {Treatment::FormList, 0, 1, INT_MAX},
    {Treatment::SimulationProfile, 128, 0, 10, ProfileKind::Simulation},
    {Treatment::RgbProfile, 256, 0, 10, ProfileKind::RgbSource},
    {Treatment::DestinationProfile, 128, 0, 10, ProfileKind::Destination},
};

/// Null for a feature that has no such options.
inline const NumberedList* NumberedListOf(const FeatureRow& feature) {
    return FindBy(kNumberedLists, &NumberedList::treatment, feature.treatment);
}

}  // namespace orbelis::plugin
