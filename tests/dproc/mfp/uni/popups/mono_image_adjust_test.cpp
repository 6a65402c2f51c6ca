/*
 * Plays a user's actions on the mono image adjustment popup and checks both its controls and the
 * settings left behind. A test first puts a dialog type in the model, then hands Run a script that
 * works the open popup through a DialogUser. Run gives back the dialog's result, so a test can
 * tell OK from Cancel before it looks at settings_, which outlives the popup. Scripts read
 * positions, texts and visibility while the window exists; stored steps are compared afterwards.
 */
#include "dproc/mfp/uni/popups/mono_image_adjust.h"

#include <commctrl.h>

#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/mono_image_adjust.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

constexpr int kAllGroups = 3;
constexpr int kWithoutDensity = 1;
constexpr int kDensityOnly = 2;

class MonoImageAdjust : public PopupTest<ui::OpenMonoImageAdjustDlg> {
protected:
    // Call this before Run: the type decides which groups the popup shows. It stays in the model
    // until the next call, so tests that loop over types set it on every pass.
    void SetType(int type) { model_->pCapabilities->nColorAdjustType = type; }
};

TEST_F(MonoImageAdjust, SlidingAndTypingStoreTheStepAndMoveTheOthers) {
    SetType(kAllGroups);
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_DENSITY_MIN), L"-5");
        EXPECT_EQ(user.Text(IDC_DENSITY_MAX), L"+5");
        user.Slide(IDC_BRIGHTNESS_TRACKBAR, -4);
        EXPECT_EQ(user.Text(IDC_BRIGHTNESS), L"-4");
        // The spinner keeps a position of its own, so it is asked besides the edit. UDM_GETPOS32
        // returns a full signed value, and -4 can be compared directly.
        EXPECT_EQ(SendDlgItemMessageW(user.Window(), IDC_BRIGHTNESS_SPINNER, UDM_GETPOS32, 0, 0), -4);
        user.Type(IDC_CONTRAST, L"7");
        EXPECT_EQ(user.SliderPosition(IDC_CONTRAST_TRACKBAR), 7);
        user.Type(IDC_DENSITY, L"-3");
        EXPECT_EQ(user.SliderPosition(IDC_DENSITY_TRACKBAR), -3);
        // Out of range: nothing is stored, and the trackbar stays.
        user.Type(IDC_DENSITY, L"-6");
        EXPECT_EQ(user.SliderPosition(IDC_DENSITY_TRACKBAR), -3);
        // A valid step has to replace -6 before OK, because OK refuses a value out of range and
        // the popup would stay open.
        user.Type(IDC_DENSITY, L"-2");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nMonoDensity, settings_.nMonoBrightness, settings_.nMonoContrast),
              std::tuple(int8_t{-2}, int8_t{-4}, int8_t{7}));
}

TEST_F(MonoImageAdjust, CancelPutsBackEveryByte) {
    SetType(kAllGroups);
    const DocDMode before = settings_;
    const INT_PTR result = Run([](DialogUser user) {
        user.Slide(IDC_DENSITY_TRACKBAR, 4);
        user.Slide(IDC_CONTRAST_TRACKBAR, -9);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
}

// The rules may change a step as the popup opens; Cancel gives back what the tab had.
TEST_F(MonoImageAdjust, CancelAlsoPutsBackWhatTheOpeningPassChanged) {
    SetType(kAllGroups);
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    // The step changes only while a single pass is on record, which is the opening one; later
    // passes leave settings_ alone.
    checker.duringPass = [&](HWND) {
        if (checker.passes.size() == 1) settings_.nMonoBrightness = 0;
    };
    settings_.nMonoBrightness = 3;
    // The copy is taken after 3 is set and before Run, so it holds what the tab had: 3 becomes 0
    // on opening, and Cancel must bring back 3.
    const DocDMode before = settings_;
    const INT_PTR result = Run([](DialogUser user) {
        // Proves that the opening pass did change the step; without this, the test would also pass
        // if the hook never ran.
        EXPECT_EQ(user.SliderPosition(IDC_BRIGHTNESS_TRACKBAR), 0);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(settings_.nMonoBrightness, 3);
    EXPECT_TRUE(AreSame(settings_, before));
}

// With all three shown, a bad density keeps the popup as a bad brightness does.
TEST_F(MonoImageAdjust, OkReadsEveryShownGroup) {
    struct Case {
        int type;
        int edit;
        const wchar_t* message;
    };
    for (const Case& c : {Case{kAllGroups, IDC_DENSITY, L"density from -5 to 5"},
                          Case{kAllGroups, IDC_CONTRAST, L"contrast from -9 to 9"},
                          Case{kDensityOnly, IDC_DENSITY, L"density from -5 to 5"},
                          Case{kWithoutDensity, IDC_BRIGHTNESS, L"brightness from -9 to 9"}}) {
        SetType(c.type);
        const INT_PTR result = Run([&](DialogUser user) {
            // 12 lies outside both -5 to 5 and -9 to 9, so one text serves every case.
            user.Type(c.edit, L"12");
            user.Click(IDOK);
            EXPECT_EQ(user.FocusedControl(), c.edit);
            const auto texts = boxes_.Take();
            // Guards texts[0]: on a wrong count, ASSERT leaves the script at once.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_NE(texts[0].find(c.message), std::wstring::npos);
            // The refused OK leaves the popup open, so Cancel has to end it; IDCANCEL as the
            // result confirms that OK did not.
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL) << c.edit;
    }
}

TEST_F(MonoImageAdjust, ShowsTheGroupsOfTheDialogType) {
    SetType(kWithoutDensity);
    Run([](DialogUser user) {
        const RECT brightness = ui::GetDlgItemClientRect(user.Window(), IDC_BRIGHTNESS);
        EXPECT_FALSE(user.IsShown(IDC_DENSITY));
        EXPECT_FALSE(user.IsShown(IDC_DENSITY_TRACKBAR));
        EXPECT_TRUE(user.IsShown(IDC_CONTRAST));
        EXPECT_FALSE(user.IsShown(IDC_DENSITY_UNIT));
        // Brightness has taken the place of density, and the dialog is shorter.
        const HWND bare =
            CreateDialogParamW(GetDialogResourceModule(), MAKEINTRESOURCEW(IDD_MONO_IMAGE_ADJUST), nullptr, nullptr, 0);
        // With no dialog procedure, the bare window keeps the template's layout, which gives the
        // original place of density to compare with.
        EXPECT_EQ(brightness.top, ui::GetDlgItemClientRect(bare, IDC_DENSITY).top);
        EXPECT_LT(ui::Height(ui::WindowRectOf(user.Window())), ui::Height(ui::WindowRectOf(bare)));
        DestroyWindow(bare);
    });
    SetType(kDensityOnly);
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsShown(IDC_DENSITY));
        EXPECT_FALSE(user.IsShown(IDC_BRIGHTNESS));
        EXPECT_FALSE(user.IsShown(IDC_CONTRAST_TRACKBAR));
    });
}

// One line stands between the last group and the buttons, and no empty hint band.
TEST_F(MonoImageAdjust, OneLineStandsOverTheButtons) {
    for (const int type : {kAllGroups, kWithoutDensity, kDensityOnly}) {
        SetType(type);
        Run([&](DialogUser user) {
            const int lastEdit =
                ui::GetDlgItemClientRect(user.Window(), type == kDensityOnly ? IDC_DENSITY : IDC_CONTRAST).bottom;
            const int ok = ui::GetDlgItemClientRect(user.Window(), IDOK).top;
            int lines = 0;
            for (const int id : {IDC_DENSITY_LINE, IDC_BRIGHTNESS_LINE, IDC_CONTRAST_LINE, IDC_SEPARATOR}) {
                const int top = ui::GetDlgItemClientRect(user.Window(), id).top;
                // Adds 1 only for a visible line in the gap; a hidden one may still have a
                // position there and must not count.
                lines += user.IsShown(id) && top > lastEdit && top < ok;
            }
            EXPECT_EQ(lines, 1) << type;
            RECT band{0, 0, 0, 36};  // an empty hint band would add 22 more
            // Turns dialog units into pixels for the popup's font, to match the measured gap. With
            // a base height of 16, 36 units become 36 * 16 / 8 = 72 pixels.
            MapDialogRect(user.Window(), &band);
            EXPECT_LT(ok - lastEdit, band.bottom) << type;
        });
    }
}

TEST_F(MonoImageAdjust, DefaultsTakeTheThreeSteps) {
    SetType(kAllGroups);
    // Starts away from 0, so that the reset shows on the trackbar and, after OK, in the stored
    // step.
    settings_.nMonoBrightness = 5;
    Run([&](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(user.SliderPosition(IDC_BRIGHTNESS_TRACKBAR), 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nMonoBrightness, 0);
}

TEST_F(MonoImageAdjust, IsPhotographed) {
    for (const int type : {kAllGroups, kWithoutDensity}) {
        SetType(type);
        Run([&](DialogUser user) {
            // Contrast is shown in both types, so the same slide works for each picture.
            user.Slide(IDC_CONTRAST_TRACKBAR, 3);
            Photograph(user, type == kAllGroups ? L"mono-image-adjustment" : L"mono-image-adjustment-two");
        });
    }
}

TEST_F(MonoImageAdjust, LeaksNoHandles) {
    SetType(kAllGroups);
    ExpectNoLeaks(200, [](DialogUser user) { user.Slide(IDC_CONTRAST_TRACKBAR, 3); });
}

}  // namespace
}  // namespace orbelis::test
