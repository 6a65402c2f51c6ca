// The two resource libraries beside the driver's own: VELDRW_S and VELDRW_R.
//
// They are shared by all models: loaded on first use and kept until the model registry is freed. One handle serves
// the whole process, so freeing it with the first model that is released, or with the sheet that loaded it, would
// leave every other model, sheet and dialog of the process drawing from a library that is gone; kept, it costs a
// mapping that the next sheet would make again anyway. A library that does not load gives null, and the next call
// tries again.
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
