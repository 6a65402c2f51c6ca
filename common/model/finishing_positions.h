// Which staple and punch positions suit which binding position, and what takes their place.
#pragma once

#include <array>
#include <string_view>

#include "common/model/capabilities/capability_entries.h"

namespace orbelis {

struct FinishingPositionEntry {
    std::string_view szName;
    std::array<BindingEdgeRule, 3> edgeRules;  ///< for left, right and top binding
};

inline constexpr BindingEdgeRule kFits{};

constexpr BindingEdgeRule Replace(int refusalMessage, int replacement, int changeMessage) {
    return {true, refusalMessage, replacement, changeMessage};
}

inline constexpr FinishingPositionEntry kStaplePositions[] = {
    {"OneStapleLeftTop", {kFits, Replace(110, 4, 110), kFits}},
    {"OneStapleLeftAngle0Top", {kFits, Replace(119, 4, 110), kFits}},
    {"OneStapleRightTop", {Replace(111, 3, 111), kFits, kFits}},
    {"TwoStaplesLeft", {kFits, Replace(112, 6, 112), Replace(112, 7, 113)}},
    {"TwoStaplesRight", {Replace(113, 5, 114), kFits, Replace(113, 7, 113)}},
    {"TwoStaplesTop", {Replace(114, 5, 114), Replace(114, 6, 112), kFits}},
    {"TwoStaplesCenter", {kFits, kFits, kFits}},
};

inline constexpr FinishingPositionEntry kPunchPositions[] = {
    {"TwoHolesLeft", {kFits, Replace(112, 5, 121), Replace(112, 6, 124)}},
    {"TwoHolesRight", {Replace(113, 4, 118), kFits, Replace(113, 6, 124)}},
    {"TwoHolesTop", {Replace(114, 4, 118), Replace(114, 5, 121), kFits}},
    {"ThreeHolesLeft", {kFits, Replace(112, 8, 122), Replace(112, 9, 125)}},
    {"ThreeHolesRight", {Replace(113, 7, 119), kFits, Replace(113, 9, 125)}},
    {"ThreeHolesTop", {Replace(114, 7, 119), Replace(114, 8, 122), kFits}},
    {"FourHolesLeft", {kFits, Replace(112, 11, 123), Replace(112, 12, 126)}},
    {"FourHolesRight", {Replace(113, 10, 120), kFits, Replace(113, 12, 126)}},
    {"FourHolesTop", {Replace(114, 10, 120), Replace(114, 11, 123), kFits}},
};

}  // namespace orbelis
