// What the seven tables are written with: a maker for each kind of row, and the option lists that groups share.
#pragma once

#include "cpsui/normal/ticket/vocabulary/vocabulary.h"

namespace orbelis::plugin {

/// In place of a field: the value comes from other settings or from the user's lists.
inline constexpr DocField kComputed;

inline constexpr OptionRow kOffOn[] = {{"OFF", 0}, {"ON", 1}};
inline constexpr OptionRow kUnits[] = {{"MM", 0}, {"Inch", 1}};
inline constexpr OptionRow kStapleTypeOptions[] = {
    {"1StapleLeftTop", 3, "OneStapleLeftTop"}, {"1StapleRightTop", 4, "OneStapleRightTop"},
    {"2StaplesLeft", 5, "TwoStaplesLeft"},     {"2StaplesRight", 6, "TwoStaplesRight"},
    {"2StaplesTop", 7, "TwoStaplesTop"},       {"2StaplesCenter", 8, "TwoStaplesCenter"},
};
inline constexpr OptionRow kHolePunchTypeOptions[] = {
    {"2Holes", 1, "TwoHoles"},           {"3Holes", 2, "ThreeHoles"},           {"4Holes", 3, "FourHoles"},
    {"2HolesLeft", 4, "TwoHolesLeft"},   {"2HolesRight", 5, "TwoHolesRight"},   {"2HolesTop", 6, "TwoHolesTop"},
    {"3HolesLeft", 7, "ThreeHolesLeft"}, {"3HolesRight", 8, "ThreeHolesRight"}, {"3HolesTop", 9, "ThreeHolesTop"},
    {"4HolesLeft", 10, "FourHolesLeft"}, {"4HolesRight", 11, "FourHolesRight"}, {"4HolesTop", 12, "FourHolesTop"},
};
inline constexpr OptionRow kPageEntryStates[] = {{"ON", 0}, {"OFF", 1}};

constexpr FeatureRow Choice(std::string_view name, DocField field, std::string_view deviceKey,
                            std::span<const OptionRow> options = {}) {
    return {.name = name, .kind = FeatureKind::Choice, .field = field, .deviceKey = deviceKey, .options = options};
}

constexpr FeatureRow DeviceChoice(std::string_view name, DocField field, std::string_view deviceKey,
                                  std::span<const OptionRow> options = {}) {
    FeatureRow row = Choice(name, field, deviceKey, options);
    row.kind = FeatureKind::DeviceChoice;
    return row;
}

constexpr FeatureRow Switch(std::string_view name, DocField field, std::string_view deviceKey) {
    return Choice(name, field, deviceKey, kOffOn);
}

constexpr FeatureRow Number(std::string_view name, DocField field, std::string_view deviceKey, DataRange range,
                            std::string_view unit) {
    return {.name = name, .kind = FeatureKind::Number, .field = field, .deviceKey = deviceKey, .limits = {range, unit}};
}

constexpr FeatureRow Text(std::string_view name, DocField field, std::string_view deviceKey, DataRange length,
                          std::string_view unit = "Characters", std::string_view defaultText = "_N/A_") {
    return {.name = name,
            .kind = FeatureKind::Text,
            .field = field,
            .deviceKey = deviceKey,
            .limits = {length, unit, defaultText}};
}

}  // namespace orbelis::plugin
