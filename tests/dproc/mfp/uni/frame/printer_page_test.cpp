// A page of the printer's properties on the frame: Apply writes printer data, a page may refuse to be left, and the
// popups of the printer's options run from it.
#include "common/stores/dev_option_store.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/secure_print_settings.h"
#include "platform/spooler.h"
#include "resources/dialogs/secure_print_settings.h"
#include "tests/dproc/mfp/uni/frame/test_page.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;

constexpr wchar_t kOwnValue[] = L"TestPageApplied";

struct PageLog {
    bool popupOpenSeen = false;
    int destroyed = 0;
};

int destroyedPages = 0;

Rows PrinterRows() {
    return {
        Check(IDC_TEST_HARD_SECURITY, "HardSecurityMode", DEV_OPTION_FIELD(HardSecurityMode)),
        TextEdit(IDC_TEST_ADDRESS, "IPAddress", DEV_OPTION_FIELD(IPAddress)).Validate([](Dialog& page) {
            return page.DeviceOptions().IPAddress[0] != 0;
        }),
        PopupButton(IDC_TEST_SECURE_PRINT, "SecurePrintSetting",
                    [](HWND parent, const PageContext* context) {
                        Dialog::Of(parent)->Local<PageLog>().popupOpenSeen = IsPopupOpen(context);
                        return OpenSecurePrintSettingDlg(parent, context);
                    }),
    };
}

DialogDescriptor PrinterPage(PageHabits habits) {
    return {
        .kind = DialogKind::PrinterPage,
        .id = IDD_TEST_PRINTER_PAGE,
        .texts = "Property_11",
        .rows = PrinterRows(),
        .page = habits,
        .onApply = [](Dialog& page) { WritePrinterData(page.Printer(), kOwnValue, StoredValue::Dword(1)); },
        .onDestroy = [](Dialog&) { ++destroyedPages; },
    };
}

const DialogDescriptor& StrictPage() {
    static const DialogDescriptor page = PrinterPage({.appliesAtInit = false, .commonHook = false});
    return page;
}

const DialogDescriptor& LenientPage() {
    static const DialogDescriptor page =
        PrinterPage({.validatesOnLeave = false, .appliesAtInit = false, .commonHook = false});
    return page;
}

INT_PTR CALLBACK StrictPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(StrictPage, window, message, wParam, lParam);
}

INT_PTR CALLBACK LenientPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(LenientPage, window, message, wParam, lParam);
}

class PrinterPageTest : public testing::Test {
protected:
    PrinterPageTest() {
        model_->pCapabilities->bPopupUserSettingDlg = true;
        CopyText(sheet_.devOption.IPAddress, L"printer.example");
    }

    DialogUser Open(DLGPROC procedure = StrictPageProc) {
        return DialogUser(sheet_.OpenPage(GetModuleHandleW(nullptr), IDD_TEST_PRINTER_PAGE, procedure));
    }

    AttachedModel model_{kDriverModel};
    ScriptedChecker& checker_ = ScriptedChecker::Install(*model_);
    TestPrinter printer_;
    PrinterTestSheet sheet_{printer_.Handle()};
    MessageBoxes boxes_;
};

TEST_F(PrinterPageTest, ApplyWritesTheDeviceOptionsAndThePagesOwnData) {
    const DialogUser user = Open();
    EXPECT_FALSE(sheet_.IsApplyEnabled());
    user.Click(IDC_TEST_HARD_SECURITY);
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    sheet_.Apply();
    EXPECT_EQ(ReadDevOptionRecord(printer_.Handle()).value().HardSecurityMode, 1);
    EXPECT_EQ(ReadPrinterData(printer_.Handle(), kOwnValue).As<DWORD>(), 1u);
}

TEST_F(PrinterPageTest, ABadEntryKeepsThePageUnlessItNeverRefuses) {
    DialogUser user = Open();
    user.Type(IDC_TEST_ADDRESS, L"");
    EXPECT_FALSE(sheet_.LeavePage());
    user.Type(IDC_TEST_ADDRESS, L"again.example");
    EXPECT_TRUE(sheet_.LeavePage());

    user = Open(LenientPageProc);
    user.Type(IDC_TEST_ADDRESS, L"");
    EXPECT_TRUE(sheet_.LeavePage());
}

TEST_F(PrinterPageTest, APopupOfThePrintersOptionsMarksTheSheetAndCancelPutsItsOptionsBack) {
    const DialogUser user = Open();
    const auto press = [&](int button) {
        InPopup(
            [&] {
                user.Click(IDC_TEST_SECURE_PRINT);
                return 0;
            },
            [button](DialogUser popup) {
                popup.Click(IDC_ASK_USER_SETTINGS);
                popup.Click(button);
            });
    };
    press(IDOK);
    EXPECT_TRUE(sheet_.IsApplyEnabled());
    EXPECT_EQ(sheet_.devOption.PopupUserSettingDlg, 1);
    press(IDCANCEL);
    EXPECT_EQ(sheet_.devOption.PopupUserSettingDlg, 1);
    EXPECT_TRUE(Dialog::Of(user.Window())->Local<PageLog>().popupOpenSeen) << "the page brackets its popups";
}

TEST_F(PrinterPageTest, WithoutPermissionNothingIsEditable) {
    sheet_.DenyPermission();
    const DialogUser user = Open();
    EXPECT_FALSE(user.IsEnabled(IDC_TEST_HARD_SECURITY) || user.IsEnabled(IDC_TEST_ADDRESS));
}

TEST_F(PrinterPageTest, TheDestroyStepRunsWithTheWindow) {
    const int before = destroyedPages;
    DestroyWindow(GetParent(Open().Window()));
    EXPECT_EQ(destroyedPages, before + 1);
}

}  // namespace
}  // namespace orbelis::test
