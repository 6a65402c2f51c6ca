// The defaults that an administrator has given a printer in place of the model's, which the Defaults buttons go back
// to, and the defaults of a new document.
//
// The model's defaults hold the paper of the user's locale from the time the model was attached, so none of these
// reads the data file again.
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

/// The administrator's, when they are stored whole, or else those of the thread's current model.
DocDMode ReadDefaultSettings(HANDLE printer);
DevOption ReadDefaultDevOption(HANDLE printer);

}  // namespace orbelis::ui
