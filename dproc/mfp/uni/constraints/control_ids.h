// The controls that the engine knows by their ids, because the feature alone does not tell what has happened.
#pragma once

namespace orbelis::ui::control {

inline constexpr int kPaperTray = 1006;
inline constexpr int kDeviceOptionValue = 1081;
inline constexpr int kTransparencyInterleave = 1214;
inline constexpr int kEmailNotify = 1218;
inline constexpr int kOverlayForms = 1326;
inline constexpr int kPerPageList = 1539;
inline constexpr int kPerPageColumn = 1610;
inline constexpr int kOverlayFormsOfPopup = 3169;

}  // namespace orbelis::ui::control
