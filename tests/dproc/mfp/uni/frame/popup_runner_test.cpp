#include "common/exports/ui_dialog_exports.h"
#include "platform/module.h"
#include "tests/dproc/mfp/uni/frame/test_page.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

// Ends at once, with whether its window asks for the "?" button.
INT_PTR CALLBACK AnswerHelpButton(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    EndDialog(dialog, (GetWindowLongW(dialog, GWL_STYLE) & DS_CONTEXTHELP) ? 2 : 1);
    return TRUE;
}

TEST(PopupRunner, DropsTheHelpButtonOfAPlainTemplateOnly) {
    const UniqueModule library(LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str()));
    const auto run = FindExport<decltype(MyDialogBox)>(library.Get(), "MyDialogBox");
    ASSERT_TRUE(run);
    const HINSTANCE own = GetModuleHandleW(nullptr);
    EXPECT_EQ(run(own, nullptr, IDD_TEST_PLAIN_POPUP, AnswerHelpButton, 0), 1);
    EXPECT_EQ(run(own, nullptr, IDD_TEST_EXTENDED_POPUP, AnswerHelpButton, 0), 2);
    EXPECT_EQ(DialogBoxParamW(own, MAKEINTRESOURCEW(IDD_TEST_PLAIN_POPUP), nullptr, AnswerHelpButton, 0), 2)
        << "as the template has it";

    SetLastError(0);
    EXPECT_EQ(run(own, nullptr, 9199, AnswerHelpButton, 0), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND)) << "a missing template says why";
}

}  // namespace
}  // namespace orbelis::test
