// The two resource libraries beside the driver's own: VELDRW_S and VELDRW_R.
//
// They are shared by all models: loaded on first use and kept until the model registry is freed.
// A library that does not load gives null.
#pragma once

#include <windows.h>

namespace orbelis {

inline constexpr wchar_t kDialogResourceLibrary[] = L"VELDRW_S.DLL";
inline constexpr wchar_t kImageResourceLibrary[] = L"VELDRW_R.DLL";

/// Dialog templates.
HMODULE GetDialogResourceModule();

/// Pictures, strings and raw resources.
HMODULE GetImageResourceModule();

void FreeResourceLibraries();

}  // namespace orbelis
