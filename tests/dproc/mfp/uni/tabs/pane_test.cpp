// The pane at the side of both tabs: its pictures and buttons in the real sheet.
#include "resources/dialog_ids.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"

namespace orbelis::test {
namespace {

using Sheet = SheetTest<host::kTarvosC450>;

// One pixel of what a control paints, into a bitmap of its own.
COLORREF PaintedPixel(HWND control, POINT at) {
    RECT area;
    GetClientRect(control, &area);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    const COLORREF pixel = GetPixel(memory, at.x, at.y);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixel;
}

TEST_F(Sheet, SwitchesEveryTabBetweenPreviewAndPrinter) {
    const DialogUser basic = Open(kBasicTab);
    const HWND basicPicture = GetDlgItem(basic.Window(), IDC_PREVIEW);
    // Inside the frame, left of the sheet: the preview's dark ground, or the white around the machine.
    const POINT side{4, 60};
    const COLORREF preview = PaintedPixel(basicPicture, side);
    EXPECT_NE(preview, RGB(255, 255, 255));
    EXPECT_EQ(basic.Text(IDC_SWITCH_VIEW), L"Printer View");
    EXPECT_FALSE(basic.IsEnabled(IDC_PRINTER_INFO)) << "the printer has no address";

    basic.Click(IDC_SWITCH_VIEW);
    EXPECT_EQ(basic.Text(IDC_SWITCH_VIEW), L"Paper View");
    EXPECT_EQ(PaintedPixel(basicPicture, side), RGB(255, 255, 255));

    const DialogUser layout = GoTo(kLayoutTab);
    EXPECT_EQ(layout.Text(IDC_SWITCH_VIEW), L"Paper View") << "one choice for the sheet";
    EXPECT_EQ(PaintedPixel(GetDlgItem(layout.Window(), IDC_PREVIEW), side), RGB(255, 255, 255));
    layout.Click(IDC_SWITCH_VIEW);
    EXPECT_EQ(PaintedPixel(GetDlgItem(layout.Window(), IDC_PREVIEW), side), preview);
    EXPECT_EQ(GoTo(kBasicTab).Text(IDC_SWITCH_VIEW), L"Printer View");
}

TEST_F(Sheet, RepaintsThePaneAfterEveryChange) {
    const DialogUser layout = Open(kLayoutTab);
    const HWND preview = GetDlgItem(layout.Window(), IDC_PREVIEW);
    const HWND icons = GetDlgItem(layout.Window(), IDC_FEATURE_ICONS);
    UpdateWindow(layout.Window());
    ValidateRect(preview, nullptr);
    ValidateRect(icons, nullptr);
    layout.Click(IDC_NUP_ON);
    EXPECT_TRUE(GetUpdateRect(preview, nullptr, FALSE));
    EXPECT_TRUE(GetUpdateRect(icons, nullptr, FALSE));
}

}  // namespace
}  // namespace orbelis::test
