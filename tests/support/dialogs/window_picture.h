// Pictures of what a test has drawn, to be looked at: PNG files in build/pictures/.
#pragma once

#include <windows.h>

#include <string_view>

#include "base/owner.h"

namespace orbelis::test {

/// The client area of a window that is on the screen, painted anew.
UniqueBitmap CaptureClientArea(HWND window);

/// The whole window, its frame and caption too, painted anew.
UniqueBitmap CaptureWindow(HWND window);

/// Writes build/pictures/NAME.png. Throws std::runtime_error when it cannot.
void SavePicture(HBITMAP picture, std::wstring_view name);

/// Writes a PNG file at that path.
void SavePictureAt(HBITMAP picture, const std::wstring& path);

/// The colour of a pixel of a captured picture.
COLORREF PixelOf(HBITMAP picture, int x, int y);

}  // namespace orbelis::test
