// Where a printer keeps the settings that it starts with.
#pragma once

namespace orbelis {

/// Printer data: the settings of the first factory preset, as a whole DocDMode.
inline constexpr wchar_t kEasySetFirstOemDev[] = L"EasySetFirstOEMDev";

}  // namespace orbelis
