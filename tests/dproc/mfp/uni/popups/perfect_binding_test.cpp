/*
 * Drives the popup for perfect binding through scripts that act as its user and then compares what
 * the popup left in settings_. Run opens the popup on the fixture's sheet and hands the script a
 * DialogUser, and settings_ refers to the record of that same sheet, so a test prepares it before
 * Run and reads it afterwards. The cover mode decides whether the spine width counts, which most
 * cases here turn on. The last fixture replaces the null parent by a real window to see which
 * changes are announced before the popup ends.
 */
#include "dproc/mfp/uni/popups/perfect_binding.h"

#include <commctrl.h>

#include "resources/dialog_ids.h"
#include "resources/dialogs/perfect_binding.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

// Blank and printed on the front only; the others wrap round the spine.
constexpr int kFlatCover = 2;
constexpr int kWrappingCover = 3;

class PerfectBinding : public PopupTest<ui::OpenPerfectBindingDlg> {
protected:
    // The width is stored in tenths of a millimetre, so 100 appears in the edit as 10.0. It lies
    // within the bounds of 1.0 to 30.0, so OK does not refuse it unless a test changes it.
    PerfectBinding() {
        settings_.nCoverMode = kFlatCover;
        settings_.nSpinWidth_mm = 100;
    }
};

TEST_F(PerfectBinding, TheSpineWidthCountsOnlyForACoverThatWrapsRoundIt) {
    const INT_PTR result = Run([](DialogUser user) {
        for (const int id : {IDC_PB_SPINE_LABEL, IDC_PB_SPINE, IDC_PB_SPINE_SPINNER, IDC_PB_SPINE_RANGE}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        EXPECT_TRUE(user.IsEnabled(IDC_PB_COVER_TRAY) && user.IsEnabled(IDC_PB_COVER_DUPLEX));
        user.Choose(IDC_PB_COVER_MODE, kWrappingCover);
        EXPECT_EQ(user.Text(IDC_PB_SPINE_RANGE), L"mm[1.0...30.0]");
        EXPECT_EQ(user.Text(IDC_PB_SPINE), L"10.0");
        // 12.5 mm is expected below as 125. The text must be typed after the wrapping cover is
        // chosen, because the edit is disabled until then.
        user.Type(IDC_PB_SPINE, L"12.5");
        user.Click(IDC_PB_COVER_TRIM);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nCoverMode, settings_.nSpinWidth_mm, settings_.bCoverTrim),
              std::tuple(kWrappingCover, 125, 1));
}

TEST_F(PerfectBinding, RefusesAWidthOutOfRangeAndSpinsNoFurtherThanItsBounds) {
    settings_.nCoverMode = kWrappingCover;
    const INT_PTR result = Run([this](DialogUser user) {
        // The edit takes the minus sign as typed and does not correct it; the range is enforced
        // when OK is clicked.
        user.Type(IDC_PB_SPINE, L"-5");
        EXPECT_EQ(user.Text(IDC_PB_SPINE), L"-5");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"The value is out of range.\n\nEnter a spine width from 1 to 30 mm."));
        user.Type(IDC_PB_SPINE, L"30.1");
        user.Click(IDOK);
        // Exactly one message is expected again, so Take must have handed over the first one and
        // emptied the list.
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"The value is out of range.\n\nEnter a spine width from 1 to 30 mm."));
        EXPECT_EQ(user.FocusedControl(), IDC_PB_SPINE);
        // A refused OK stores nothing: the record still holds the width from the constructor while
        // the edit shows 30.1.
        EXPECT_EQ(settings_.nSpinWidth_mm, 100);
        user.Type(IDC_PB_SPINE, L"29.9");
        // The edit stands one tenth below the upper bound, so three steps up must stop at 30.0,
        // which OK then stores as 300.
        user.Spin(IDC_PB_SPINE_SPINNER, 3);
        EXPECT_EQ(user.Text(IDC_PB_SPINE), L"30.0");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nSpinWidth_mm, 300);
}

// A disabled width cannot be mended, so it must not hold the popup open.
TEST_F(PerfectBinding, AStoredWidthOutOfRangeIsKeptWhileTheCoverDoesNotWrap) {
    // 500 means 50.0 mm, well over the limit of 300, but the cover is still the flat one of the
    // constructor.
    settings_.nSpinWidth_mm = 500;
    EXPECT_EQ(Run([](DialogUser user) { user.Click(IDOK); }), IDOK);
    EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
    EXPECT_EQ(settings_.nSpinWidth_mm, 500);
}

// A cover that the model's lists lack, as from a job of another model, shows no entry; OK checks only the width.
TEST_F(PerfectBinding, ACoverThatTheListsLackIsKeptAtOK) {
    constexpr uint8_t kUnlisted = 99;
    settings_.nCoverMode = kUnlisted;
    settings_.nCoverTray = kUnlisted;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_EQ(std::pair(user.Chosen(IDC_PB_COVER_MODE), user.Chosen(IDC_PB_COVER_TRAY)), std::pair(-1, -1));
        // Mode 99 is not one of the flat covers, so it counts as wrapping and leaves the width
        // enabled. The stored 100 is in range, so OK can close the popup.
        EXPECT_TRUE(user.IsEnabled(IDC_PB_SPINE));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::pair(settings_.nCoverMode, settings_.nCoverTray), std::pair(kUnlisted, kUnlisted));
}

TEST_F(PerfectBinding, CancelAndDefaultsPutTheCoverBack) {
    const DocDMode before = settings_;
    Run([](DialogUser user) {
        user.Choose(IDC_PB_COVER_MODE, kWrappingCover);
        user.Click(IDC_PB_COVER_DUPLEX);
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSame(settings_, before));

    // A kept entry would be stored as 200. Defaults must replace both the typed width and the
    // chosen mode, and OK then stores the model's values.
    Run([](DialogUser user) {
        user.Choose(IDC_PB_COVER_MODE, kWrappingCover);
        user.Type(IDC_PB_SPINE, L"20");
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    const DocDMode& defaults = model_->DocDModeDefault;
    EXPECT_EQ(std::tuple(settings_.nCoverMode, settings_.nSpinWidth_mm, settings_.bCoverDuplex),
              std::tuple(defaults.nCoverMode, defaults.nSpinWidth_mm, defaults.bCoverDuplex));
}

TEST_F(PerfectBinding, WithoutPermissionLocksWhatChangesTheCoverAndNotTheWidthsLabels) {
    // With a flat cover the width would be disabled anyway; the wrapping one makes sure that the
    // missing permission is what locks it.
    settings_.nCoverMode = kWrappingCover;
    sheet_.DenyPermission();
    const INT_PTR result = Run([](DialogUser user) {
        for (const int id :
             {IDC_PB_COVER_MODE_LABEL, IDC_PB_COVER_MODE, IDC_PB_COVER_TRAY_LABEL, IDC_PB_COVER_TRAY,
              IDC_PB_COVER_DUPLEX, IDC_PB_COVER_TRIM, IDC_PB_SPINE, IDC_PB_SPINE_SPINNER, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        EXPECT_TRUE(user.IsEnabled(IDC_PB_SPINE_LABEL) && user.IsEnabled(IDC_PB_SPINE_RANGE));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

// The popup opened over a window that stands for the sheet, which notes the popup of each change notice it gets.
class PerfectBindingOverSheet : public PerfectBinding {
protected:
    // The address of changes_ travels as the subclass's reference data, since the static window
    // procedure has no access to the fixture.
    void SetUp() override {
        SetWindowSubclass(sheetWindow_.get(), NoteChanges, 0, reinterpret_cast<DWORD_PTR>(&changes_));
    }

    // The wParam of PSM_CHANGED is the window that changed. The message is passed on like the
    // others, so the window behaves as it would without the subclass.
    static LRESULT CALLBACK NoteChanges(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR changes) {
        if (message == PSM_CHANGED)
            reinterpret_cast<std::vector<HWND>*>(changes)->push_back(reinterpret_cast<HWND>(wParam));
        return DefSubclassProc(window, message, wParam, lParam);
    }

    INT_PTR RunOverSheet(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenPerfectBindingDlg(sheetWindow_.get(), sheet_.Context()); }, script);
    }

    // The shared pointer owns the window and calls DestroyWindow at the end of the test. The
    // window is created without WS_VISIBLE.
    std::shared_ptr<HWND__> sheetWindow_{
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr),
        DestroyWindow};
    std::vector<HWND> changes_;
};

// Only a cover check box that really changes its byte tells the sheet, at once and whatever ends the popup.
TEST_F(PerfectBindingOverSheet, ACoverCheckBoxThatChangesTellsTheSheetAtOnce) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_.bCoverDuplex = 0;
    settings_.bCoverTrim = 0;
    // Defaults will thus turn the duplex byte from 0 to 1, which shows that a change made by that
    // button sends no notice.
    model_->DocDModeDefault.bCoverDuplex = 1;
    const INT_PTR result = RunOverSheet([&](DialogUser user) {
        user.Click(IDC_PB_COVER_DUPLEX);
        EXPECT_THAT(changes_, ElementsAre(user.Window()));
        checker.result = ui::CheckResult::Forbidden;
        user.Click(IDC_PB_COVER_TRIM);
        EXPECT_FALSE(user.IsChecked(IDC_PB_COVER_TRIM));
        checker.result = ui::CheckResult::Completed;
        user.Choose(IDC_PB_COVER_MODE, kWrappingCover);
        user.Click(IDC_PB_COVER_DUPLEX);
        user.Click(IDC_DEFAULTS);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The two notices come from the duplex clicks, 0 to 1 and back to 0. The refused trim click,
    // the choice of a mode, Defaults and Cancel add none.
    EXPECT_EQ(changes_.size(), 2u);
    EXPECT_EQ(settings_.bCoverDuplex + settings_.bCoverTrim, 0);
}

TEST_F(PerfectBinding, LeaksNoWindowsOrDrawingObjects) {
    ExpectNoLeaks(3, [](DialogUser user) { user.Choose(IDC_PB_COVER_MODE, kWrappingCover); });
}

}  // namespace
}  // namespace orbelis::test
