// The defaults that an administrator has given a printer in place of the model's.
#pragma once

#include <windows.h>

#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/stores/user_switches.h"

namespace orbelis::ui {

// Printer data
inline constexpr wchar_t kDefaultOemDev[] = L"DefaultOEMDEV";
inline constexpr wchar_t kDefaultDevOption[] = L"DefaultDevOption";
inline constexpr wchar_t kDefaultEasySet[] = L"DefaultEasySet";  // the whole settings text

/// The administrator's, or else those of the thread's current model.
DocDMode ReadDefaultSettings(HANDLE printer);
DevOption ReadDefaultDevOption(HANDLE printer);

}  // namespace orbelis::ui
