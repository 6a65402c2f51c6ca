// The icons of VELDRW_S, at 16 x 16 and 32 x 32. Needs no header of the platform.
#pragma once

namespace orbelis::resource_icons {

// The custom tab, its button and its customise dialog.
inline constexpr int kCustomTab = 920;
inline constexpr int kMoveUp = 921;
inline constexpr int kMoveDown = 922;
inline constexpr int kSwapColumns = 923;
// Adding an item moves it from the available list on the left into a column on the right.
inline constexpr int kMoveRight = 924;
inline constexpr int kInLeftColumn = 925;
inline constexpr int kInRightColumn = 926;
inline constexpr int kCustomise = 927;

}  // namespace orbelis::resource_icons
