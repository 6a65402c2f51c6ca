/*
 * Checks that the popup stores the print position whose button was accepted, and that it leaves
 * alone what it cannot show. Scripts click the buttons inside Run, while a ScriptedChecker decides
 * whether a change is allowed and records each pass. The result is read from settings_ after the
 * popup has closed.
 */
#include "dproc/mfp/uni/popups/print_position.h"

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/print_position.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using PrintPosition = PopupTest<ui::OpenPrintPositionDlg>;

TEST_F(PrintPosition, KeepsAnAcceptedChoiceAndNotARefusedOne) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const INT_PTR result = Run([&](DialogUser user) {
        user.Click(IDC_POSITION_BACK_EDGE);
        checker.result = ui::CheckResult::Forbidden;
        user.Click(IDC_POSITION_CENTER);
        EXPECT_TRUE(user.IsChecked(IDC_POSITION_BACK_EDGE));
        EXPECT_FALSE(user.IsChecked(IDC_POSITION_CENTER));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nPrintPosition, kPositionBackEdge);
    // The 0 is the pass made as the popup opens. The refused click is recorded as well, and OK
    // adds no pass.
    EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_POSITION_BACK_EDGE, IDC_POSITION_CENTER));
}

TEST_F(PrintPosition, KeepsAValueThatNoButtonStandsFor) {
    settings_.nPrintPosition = 7;
    Run([](DialogUser user) {
        // Paints the popup at once, so that drawing also has to cope with a position of 7.
        UpdateWindow(user.Window());
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nPrintPosition, 7);
}

TEST_F(PrintPosition, LeaksNoWindowsOrDrawingObjects) {
    const auto inUse = [] {
        int windows = 0;
        EnumThreadWindows(
            GetCurrentThreadId(), [](HWND, LPARAM count) WINAPI { return ++*reinterpret_cast<int*>(count); },
            reinterpret_cast<LPARAM>(&windows));
        return std::pair(windows, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    };
    const auto paint = [](DialogUser user) {
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    // The first round comes before the count, so what it creates once and keeps is not taken for a
    // leak.
    Run(paint);
    const auto before = inUse();
    for (int round = 0; round < 3; ++round) Run(paint);
    EXPECT_EQ(inUse(), before);
    EXPECT_EQ(sheet_.block.pageObjects, nullptr);
}

}  // namespace
}  // namespace orbelis::test
