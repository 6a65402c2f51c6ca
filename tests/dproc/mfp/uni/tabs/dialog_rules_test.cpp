// What each tab keeps to its own rules: what a user without permission can still use, and what keeps a tab in front.
#include <commctrl.h>
#include <windowsx.h>

#include <set>

#include "resources/dialogs/cover.h"
#include "resources/dialogs/quality.h"
#include "resources/dialogs/shared_controls.h"
#include "resources/dialogs/watermarks.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"
#include "tests/support/dialogs/test_sheet.h"

namespace orbelis::test {
namespace {

using Rules = SheetTest<host::kTarvosC450>;

constexpr Tab kQualityTab = static_cast<Tab>(IDD_QUALITY);
constexpr Tab kWatermarksTab = static_cast<Tab>(IDD_WATERMARKS);

bool IsOfClass(HWND control, const wchar_t* name) {
    wchar_t found[32]{};
    GetClassNameW(control, found, std::size(found));
    return _wcsicmp(found, name) == 0;
}

// What a user can operate: the shown and enabled controls that take input, group boxes and texts left out.
std::set<int> UsableControls(HWND dialog) {
    std::set<int> usable;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        const bool groupBox = IsOfClass(control, WC_BUTTONW) && (style & BS_TYPEMASK) == BS_GROUPBOX;
        const bool takesInput = !IsOfClass(control, WC_STATICW) && !groupBox && !IsOfClass(control, L"#32770");
        if (takesInput && IsWindowVisible(control) && IsWindowEnabled(control)) usable.insert(GetDlgCtrlID(control));
    }
    return usable;
}

// Without permission each tab locks the controls of its own list and no others. The buttons of popups stay usable,
// so that their settings can be looked at, and so does whatever a list leaves out; the printer's information too.
TEST_F(Rules, WithoutPermissionEachTabLocksWhatItsListNames) {
    struct Case {
        Tab tab;
        std::set<int> usable;
    };
    const Case cases[] = {
        {kBasicTab, {IDC_AUTHENTICATION, IDC_TRAY_MEDIA_TYPE}},
        {kLayoutTab, {IDC_COMBINATION_ON}},  // its list leaves the combination out
        {kFinishingTab, {}},
        {kQualityTab, {IDC_COLOR_ADJUST}},
        {kCoverTab, {}},
        {kWatermarksTab, {IDC_OVERLAY_FORM_LIST}},
    };
    for (const Case& c : cases) {
        const std::set<int> withPermission = UsableControls(Open(c.tab).Window());
        const HWND page = Open(c.tab, DM_IN_PROMPT | DM_NOPERMISSION).Window();
        EXPECT_EQ(UsableControls(page), c.usable) << c.tab;

        // What is locked does nothing, whatever it is told.
        const DocDMode before = Settings();
        for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            if (!withPermission.contains(GetDlgCtrlID(control)) || IsWindowEnabled(control)) continue;
            int notification = BN_CLICKED;
            if (IsOfClass(control, WC_COMBOBOXW)) {
                ComboBox_SetCurSel(control, ComboBox_GetCount(control) - 1);
                notification = CBN_SELENDOK;
            } else if (IsOfClass(control, WC_EDITW)) {
                SetWindowTextW(control, L"3");
                notification = EN_KILLFOCUS;
            } else if (IsOfClass(control, WC_LISTBOXW)) {
                ListBox_SetCurSel(control, ListBox_GetCount(control) - 1);
                notification = LBN_SELCHANGE;
            } else if (IsOfClass(control, WC_BUTTONW)) {
                SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
            } else {
                continue;
            }
            SendMessageW(page, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), notification),
                         reinterpret_cast<LPARAM>(control));
        }
        EXPECT_TRUE(AreSame(Settings(), before)) << c.tab;
        Press(PSBTN_OK);
        Settings().dwChecksum = before.dwChecksum;
        EXPECT_TRUE(AreSame(Settings(), before)) << c.tab;
    }
}

// Leaving a tab asks what that tab asks, and nothing else. A bad entry in a control that the user cannot reach never
// keeps the tab, or the user would be caught on it.
TEST_F(Rules, ATabKeepsTheUserOnlyForWhatItChecks) {
    constexpr int kNotListed = 99;
    struct Case {
        const char* name;
        Tab tab;
        std::function<void(DocDMode&)> setUp;
        int badControl;
        bool leaves;
    };
    const Case cases[] = {
        {"cover tray not listed", kCoverTab,
         [=](DocDMode& settings) {
             settings.bFrontCover = 1;
             settings.nFrontCoverTray = kNotListed;
         },
         IDC_FRONT_COVER_TRAY, true},
        {"header and footer setting not listed", kWatermarksTab,
         [=](DocDMode& settings) {
             settings.bHeadFooter = 1;
             settings.nHFE_DevSetting = kNotListed;
         },
         IDC_HEADER_FOOTER_SETTING, true},
        {"output tray not listed", kFinishingTab, [=](DocDMode& settings) { settings.nOutBin = kNotListed; },
         IDC_OUTPUT_TRAY, false},
        // The list is disabled while stapling is off: the page is left, and the setting stays.
        {"staple position not listed, stapling off", kFinishingTab,
         [=](DocDMode& settings) {
             settings.bStaple = 0;
             settings.nStapleMode = kNotListed;
         },
         IDC_STAPLE_MODE, true},
        // The zoom's edit is disabled while the zoom fits the paper: a zoom out of range does not keep the user.
        {"zoom out of range while it fits the paper", kBasicTab,
         [](DocDMode& settings) {
             settings.bScaleAuto = 1;
             settings.nScale = 9999;
         },
         IDC_ZOOM, true},
        {"resolution not listed", kQualityTab, [=](DocDMode& settings) { settings.byResolution = kNotListed; },
         IDC_RESOLUTION, true},
    };
    for (const Case& c : cases) {
        Input() = core_.DocumentDevMode().PluginRecord<DocDMode>();
        c.setUp(Input());
        const DialogUser page = Open(c.tab);
        if (IsOfClass(GetDlgItem(page.Window(), c.badControl), WC_COMBOBOXW)) {
            ASSERT_EQ(page.Chosen(c.badControl), -1) << c.name;
        }
        const bool left = GoTo(c.tab == kBasicTab ? kLayoutTab : kBasicTab).Window() != page.Window();
        EXPECT_EQ(left, c.leaves) << c.name;
        if (!left) {
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.badControl) << c.name;
        }
        boxes_.Take();
    }
}

}  // namespace
}  // namespace orbelis::test
