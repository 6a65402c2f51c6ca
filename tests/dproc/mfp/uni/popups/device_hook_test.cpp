// A popup offers every message to the device library before it does anything itself, and only once.
#include <windowsx.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/dialogs/controls.h"
#include "common/exports/ui_exports.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/popups/custom_media_type.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "dproc/mfp/uni/popups/device_color_settings.h"
#include "dproc/mfp/uni/popups/edit_easy_set.h"
#include "dproc/mfp/uni/popups/fonts.h"
#include "dproc/mfp/uni/popups/wake_on_lan.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/colour_settings.h"
#include "resources/dialogs/fonts.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/siblings/sibling_doubles.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

constexpr UINT kHookLineHeight = 41;

struct HookRecord {
    std::vector<DWORD> dialogs;                     // of every message
    std::vector<std::pair<UINT, WPARAM>> messages;  // of the fonts popup
    LONG_PTR contextAtInit = -1;                    // the popup's DWLP_USER when the hook saw WM_INITDIALOG
};

HookRecord record;

// Sees everything, and answers the measuring of the substitution lines itself.
INT_PTR WINAPI DeviceHook(DWORD dialogId, HWND window, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
    *handled = FALSE;
    record.dialogs.push_back(dialogId);
    if (dialogId != IDD_FONTS) return 0;
    record.messages.emplace_back(message, wParam);
    if (message == WM_INITDIALOG) record.contextAtInit = GetWindowLongPtrW(window, DWLP_USER);
    auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (message == WM_MEASUREITEM && item.CtlID == IDC_SUBSTITUTIONS) {
        item.itemHeight = kHookLineHeight;
        *handled = TRUE;
        return TRUE;
    }
    return 0;
}

class DeviceHookOfAPopup : public PopupTest<ui::OpenFontsDlg> {
protected:
    DeviceHookOfAPopup() {
        record = {};
        SiblingDoubles()["DDProc_DlgProc"] = reinterpret_cast<void*>(&DeviceHook);
    }
    ~DeviceHookOfAPopup() override { SiblingDoubles().clear(); }
};

TEST_F(DeviceHookOfAPopup, ComesFirstForEveryMessageAndOnlyOnce) {
    LRESULT lineHeight = 0;
    Run([&](DialogUser user) {
        lineHeight = SendDlgItemMessageW(user.Window(), IDC_SUBSTITUTIONS, LB_GETITEMHEIGHT, 0, 0);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(std::ranges::count(record.messages, WM_INITDIALOG, &std::pair<UINT, WPARAM>::first), 1);
    EXPECT_EQ(record.contextAtInit, 0) << "before the popup keeps its context";
    EXPECT_EQ(lineHeight, kHookLineHeight) << "what the hook answers, the popup does not answer again";
    EXPECT_EQ(std::ranges::count(record.messages, std::pair<UINT, WPARAM>(WM_COMMAND, IDCANCEL)), 1);
}

// The favourites editor, the wake-on-LAN settings and the secure-print popup of a job's start are never offered to
// the device library.
TEST_F(DeviceHookOfAPopup, NeverSeesTheFavouritesEditorTheWakeOnLanSettingsOrTheJobsSecurePrint) {
    const TestPrinter printer;
    TestSheet sheet(printer.Handle());
    const ui::SheetUse use(*sheet.Context());
    InPopup([&] { return ui::OpenEditEasySetDlg(nullptr, sheet.Context()); },
            [](DialogUser user) { user.Click(IDCANCEL); });
    InPopup([&] { return ui::OpenWakeOnLanSettingDlg(nullptr, sheet.Context()); },
            [](DialogUser user) { user.Click(IDCANCEL); });
    const VariantSwitch variant({{"_PRP_CONFIG_TYPE2", true}});
    DocDMode job = model_->DocDModeDefault;
    job.nOutputMethod = kOutputSecurePrint;
    DevOption options = model_->DevOptionDefault;
    HANDLE handle = printer.Handle();
    UserSettingPopupArgs arguments{&job, &options, &handle, nullptr};
    EXPECT_EQ(InPopup([&] { return Popup_UserSettingSecurityDlg(&arguments); },
                      [](DialogUser user) { user.Click(IDCANCEL); }),
              IDCANCEL);
    Run([](DialogUser user) { user.Click(IDCANCEL); });
    EXPECT_EQ(std::ranges::count(record.dialogs, DWORD{IDD_EDIT_EASY_SET}), 0);
    EXPECT_EQ(std::ranges::count(record.dialogs, DWORD{IDD_WAKE_ON_LAN}), 0);
    EXPECT_EQ(std::ranges::count(record.dialogs, DWORD{IDD_USER_SECURITY}), 0);
    EXPECT_GT(std::ranges::count(record.dialogs, DWORD{IDD_FONTS}), 0) << "as the popups that it is offered";
}

// The date and time format popup reaches the device library under the number of the custom size popup.
TEST_F(DeviceHookOfAPopup, KnowsTheDateTimeFormatByTheCustomSizeNumber) {
    InPopup([&] { return ui::OpenDateTimeFormatDlg(nullptr, sheet_.Context(), ui::DateTimeTarget::DateStamp); },
            [](DialogUser user) { user.Click(IDCANCEL); });
    EXPECT_GT(std::ranges::count(record.dialogs, DWORD{IDD_CUSTOM_SIZE}), 0);
    EXPECT_EQ(std::ranges::count(record.dialogs, DWORD{IDD_DATE_TIME_FORMAT}), 0);
}

// The custom media types reach the device library under the number of the media type popup.
TEST_F(DeviceHookOfAPopup, KnowsTheCustomMediaTypesByTheMediaTypeNumber) {
    InPopup([&] { return ui::OpenCustomMediaTypeDlg(nullptr, sheet_.Context()); },
            [](DialogUser user) { user.Click(IDCANCEL); });
    EXPECT_GT(std::ranges::count(record.dialogs, DWORD{IDD_TRAY_MEDIA_TYPE}), 0);
    EXPECT_EQ(std::ranges::count(record.dialogs, DWORD{IDD_CUSTOM_MEDIA_TYPE}), 0);
}

// As the device library runs the colour settings: it opens the popup itself with the page's context, ends it, and
// leaves the profile buttons to the popup.
INT_PTR WINAPI ColourLibrary(DWORD, HWND window, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
    const int command = message == WM_COMMAND ? LOWORD(wParam) : 0;
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    *handled = message == WM_INITDIALOG || command == IDOK || command == IDCANCEL;
    if (command == IDOK || command == IDCANCEL) EndDialog(window, command);
    return 0;
}

class DeviceRunsTheColourSettings : public PopupTest<ui::OpenDeviceColorSettingDlg> {
protected:
    DeviceRunsTheColourSettings() { SiblingDoubles()["DDProc_DlgProc"] = reinterpret_cast<void*>(&ColourLibrary); }
    ~DeviceRunsTheColourSettings() override { SiblingDoubles().clear(); }
};

TEST_F(DeviceRunsTheColourSettings, TheListsTakeTheExtendedInterfaceAndTheDownloadButtonAnswers) {
    Run([&](DialogUser user) {
        int lists = 0;
        for (HWND control = GetWindow(user.Window(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            if (!ui::IsComboBox(control)) continue;
            ++lists;
            EXPECT_TRUE(ComboBox_GetExtendedUI(control)) << GetDlgCtrlID(control);
        }
        EXPECT_GT(lists, 0);
        ASSERT_TRUE(user.IsShown(IDC_CS_DOWNLOAD));
        user.Click(IDC_CS_DOWNLOAD);
        EXPECT_EQ(boxes_.Take().size(), 1u) << "the download manager is not installed here";
        user.Click(IDCANCEL);
    });
}

}  // namespace
}  // namespace orbelis::test
