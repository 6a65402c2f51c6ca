// Pictures of windows.
#pragma once

#include <windows.h>

#include <string>

namespace orbelis::host {

/// Paints the window anew and writes it, with its frame, as a PNG file. Throws std::runtime_error when it cannot.
void SaveScreenshot(HWND window, const std::wstring& path);

}  // namespace orbelis::host
