// The two exports that all four libraries of the PostScript path have.
#pragma once

#include <windows.h>

extern "C" {

/// Copies the key of the model that the library has bound to the calling thread, and answers `name`.
wchar_t* WINAPI CopyDriverName(wchar_t* name, int capacity);

int WINAPI SetChildInfo();
}
