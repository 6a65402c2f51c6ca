/*
 * Repaints a window, copies its pixels into a bitmap and has GDI+ encode them as PNG.
 */
#include "host/program/screenshot.h"

#include <gdiplus.h>
#include <objidl.h>

#include <stdexcept>

#include "base/encoding.h"
#include "base/owner.h"
#include "platform/gdiplus_session.h"

namespace orbelis::host {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

UniqueBitmap Capture(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const HDC source = GetWindowDC(window);
    const ScopeExit release([&] { ReleaseDC(window, source); });
    // Made to match the window's context, because a new memory context holds a monochrome bitmap
    // and would give another such.
    UniqueBitmap picture(CreateCompatibleBitmap(source, width, height));
    const UniqueDC target(CreateCompatibleDC(source));
    // Locals are destroyed in reverse order, so this goes while its context still exists.
    const auto selected = SelectInto(target.Get(), picture.Get());
    BitBlt(target.Get(), 0, 0, width, height, source, 0, 0, SRCCOPY);
    return picture;
}

}  // namespace

void SaveScreenshot(HWND window, const std::wstring& path) {
    // Draws the title bar as active even if the window is not.
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Declared before the picture, so that it outlives the GDI+ object.
    const CGdiplusSession session;
    Gdiplus::Bitmap picture(Capture(window).Get(), nullptr);
    if (picture.Save(path.c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
        throw std::runtime_error(ToUtf8(path) + ": cannot be written");
    }
}

}  // namespace orbelis::host
