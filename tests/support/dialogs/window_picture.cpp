#include "tests/support/dialogs/window_picture.h"

#include <gdiplus.h>
#include <objidl.h>

#include <stdexcept>
#include <string>

#include "base/encoding.h"
#include "platform/gdiplus_session.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

}  // namespace

UniqueBitmap CaptureClientArea(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    RECT area{};
    GetClientRect(window, &area);
    const HDC screen = GetDC(window);
    const ScopeExit release([&] { ReleaseDC(window, screen); });
    UniqueBitmap picture(CreateCompatibleBitmap(screen, area.right, area.bottom));
    const UniqueDC target(CreateCompatibleDC(screen));
    const auto selected = SelectInto(target.Get(), picture.Get());
    BitBlt(target.Get(), 0, 0, area.right, area.bottom, screen, 0, 0, SRCCOPY);
    return picture;
}

UniqueBitmap CaptureWindow(HWND window) {
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    RECT area{};
    GetWindowRect(window, &area);
    const HDC screen = GetWindowDC(window);
    const ScopeExit release([&] { ReleaseDC(window, screen); });
    UniqueBitmap picture(CreateCompatibleBitmap(screen, area.right - area.left, area.bottom - area.top));
    const UniqueDC target(CreateCompatibleDC(screen));
    const auto selected = SelectInto(target.Get(), picture.Get());
    BitBlt(target.Get(), 0, 0, area.right - area.left, area.bottom - area.top, screen, 0, 0, SRCCOPY);
    return picture;
}

void SavePicture(HBITMAP picture, std::wstring_view name) {
    const std::wstring folder = SourcePath(L"build/pictures");
    CreateDirectoryW(folder.c_str(), nullptr);
    SavePictureAt(picture, folder + L"\\" + std::wstring(name) + L".png");
}

void SavePictureAt(HBITMAP picture, const std::wstring& path) {
    const CGdiplusSession session;
    Gdiplus::Bitmap bitmap(picture, nullptr);
    if (bitmap.Save(path.c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok) {
        throw std::runtime_error(ToUtf8(path) + ": cannot be written");
    }
}

COLORREF PixelOf(HBITMAP picture, int x, int y) {
    const UniqueDC source(CreateCompatibleDC(nullptr));
    const auto selected = SelectInto(source.Get(), picture);
    return GetPixel(source.Get(), x, y);
}

}  // namespace orbelis::test
