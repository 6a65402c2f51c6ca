#include "dproc/mfp/uni/popups/booklet_style.h"

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/booklet_style.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

using BookletStyle = PopupTest<ui::OpenBookletStyleDlg>;

// The preview goes grey with the controls; OK keeps what the settings hold.
TEST_F(BookletStyle, WithoutPermissionEverythingButTheButtonsIsDisabled) {
    settings_.nBookletOrder = kBookletRight;
    settings_.bBookletBorder = 1;
    sheet_.DenyPermission();
    const INT_PTR result = Run([](DialogUser user) {
        for (const int id :
             {IDC_PREVIEW, IDC_BOOKLET_BINDING_LABEL, IDC_BOOKLET_BINDING, IDC_BOOKLET_BORDER, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        for (const int id : {IDOK, IDCANCEL, IDHELP}) EXPECT_TRUE(user.IsEnabled(id)) << id;
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.nBookletOrder, settings_.bBookletBorder), std::tuple(kBookletRight, 1));
}

// The popup asks the rules nothing when it opens; a refused binding shows the one before it, and Defaults passes once.
TEST_F(BookletStyle, ARefusedBindingShowsThePreviousOneAgain) {
    settings_.nBookletOrder = kBookletLeft;
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    const INT_PTR result = Run([&](DialogUser user) {
        EXPECT_THAT(checker.passes, testing::IsEmpty());
        checker.result = ui::CheckResult::Forbidden;
        user.Choose(IDC_BOOKLET_BINDING, kBookletRight);
        EXPECT_EQ(user.Chosen(IDC_BOOKLET_BINDING), kBookletLeft);
        EXPECT_EQ(settings_.nBookletOrder, kBookletLeft);
        checker.result = ui::CheckResult::Completed;
        user.Click(IDC_DEFAULTS);
        EXPECT_THAT(checker.passes, testing::ElementsAre(IDC_BOOKLET_BINDING, 0));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nBookletOrder, model_->DocDModeDefault.nBookletOrder);
}

// Defaults give the binding of the default settings, fitted to the document's orientation, and their border.
TEST_F(BookletStyle, DefaultsFitTheDefaultBindingToTheOrientation) {
    for (const int orientation : {kOrientationPortrait, kOrientationLandscape}) {
        settings_.nOrientation = static_cast<uint8_t>(orientation);
        model_->DocDModeDefault.nBookletOrder = kBookletRight;
        model_->DocDModeDefault.bBookletBorder = 1;
        settings_.nBookletOrder = orientation == kOrientationPortrait ? kBookletLeft : kBookletTop;
        settings_.bBookletBorder = 0;
        const int fitted = orientation == kOrientationPortrait ? kBookletRight : kBookletBottom;
        const INT_PTR result = Run([&](DialogUser user) {
            user.Click(IDC_DEFAULTS);
            EXPECT_EQ(user.Chosen(IDC_BOOKLET_BINDING), fitted) << orientation;
            EXPECT_TRUE(user.IsChecked(IDC_BOOKLET_BORDER));
            user.Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(std::tuple(+settings_.nBookletOrder, +settings_.bBookletBorder), std::tuple(fitted, 1))
            << orientation;
    }
}

// A landscape document is bound at the top or the bottom: a left binding shows as the top one, and Cancel keeps that
// fit while it puts back what the user chose.
TEST_F(BookletStyle, ALandscapeBookletOffersTheTopAndBottomAndCancelKeepsTheFit) {
    settings_.nOrientation = kOrientationLandscape;
    settings_.nBookletOrder = kBookletLeft;
    const INT_PTR result = Run([&](DialogUser user) {
        EXPECT_EQ(user.Entries(IDC_BOOKLET_BINDING).size(), 2u);
        EXPECT_EQ(user.Chosen(IDC_BOOKLET_BINDING), kBookletTop);
        user.Choose(IDC_BOOKLET_BINDING, kBookletBottom);
        EXPECT_EQ(settings_.nBookletOrder, kBookletBottom);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(settings_.nBookletOrder, kBookletTop);
}

}  // namespace
}  // namespace orbelis::test
