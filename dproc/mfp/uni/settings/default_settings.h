// The defaults that an administrator has given a printer in place of the model's.
#pragma once

#include <windows.h>

#include "common/records/doc_dmode.h"

namespace orbelis::ui {

// Printer data
inline constexpr wchar_t kDefaultOemDev[] = L"DefaultOEMDEV";
inline constexpr wchar_t kDefaultDevOption[] = L"DefaultDevOption";
inline constexpr wchar_t kDefaultEasySet[] = L"DefaultEasySet";  // the whole settings text
inline constexpr wchar_t kDefaultExcelJobCtrl[] = L"DefaultExcelJobCtrl";
inline constexpr wchar_t kDefaultAuthUseEngine[] = L"DefaultAuthUseEngine";

/// The administrator's, or else those of the thread's current model.
DocDMode ReadDefaultSettings(HANDLE printer);

}  // namespace orbelis::ui
