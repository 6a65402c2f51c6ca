// The combination details: how many pages a sheet holds, or which poster, in which order and with which borders.
#include "dproc/mfp/uni/popups/nup_style.h"

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/nup_style.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

class NupDetails : public PopupTest<ui::OpenNupStyleDlg> {
protected:
    NupDetails() {
        settings_.bNup = 1;
        settings_.nNup = kNup2;
    }
};

// A poster shows only its margin line; pages on a sheet bring back their order and borders.
TEST_F(NupDetails, EachChoiceShowsTheControlsThatBelongToIt) {
    model_->pCapabilities->bPoster = true;
    Run([](DialogUser user) {
        for (const auto& [nup, several] : {std::pair{kNupPoster2x2, false}, std::pair{kNup4, true}}) {
            user.Choose(IDC_NUP, nup);
            EXPECT_EQ(user.IsShown(IDC_POSTER_MARGIN_LINE), !several) << nup;
            for (const int id : {IDC_NUP_ORDER_LABEL, IDC_NUP_ORDER, IDC_NUP_BORDER, IDC_NUP_BORDER_KIND}) {
                EXPECT_EQ(user.IsShown(id), several) << nup << " " << id;
            }
        }
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nNup, +settings_.byPosterPages), std::tuple(kNup4, 1));
}

// Without posters a stored poster selects nothing, and OK refuses it until the user chooses.
TEST_F(NupDetails, WithoutPostersAStoredPosterIsRefusedAtOk) {
    model_->pCapabilities->bPoster = false;
    settings_.nNup = kNupPoster3x3;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_EQ(user.Chosen(IDC_NUP), -1);
        user.Click(IDOK);
        EXPECT_TRUE(IsWindowVisible(user.Window()));
        EXPECT_EQ(user.FocusedControl(), IDC_NUP);
        user.Choose(IDC_NUP, kNup2);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nNup, kNup2);
}

// A change that the rules refuse leaves the number of pages and their order as they were.
TEST_F(NupDetails, ARefusedChangeKeepsTheNumberAndTheOrder) {
    const int order = settings_.nPageLayout;
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.result = ui::CheckResult::Forbidden;
    Run([](DialogUser user) {
        user.Choose(IDC_NUP, kNup4);
        EXPECT_EQ(user.Chosen(IDC_NUP), kNup2);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.nNup, +settings_.nPageLayout), std::tuple(kNup2, order));
}

// Without a border its line cannot be chosen, and keeps what it was.
TEST_F(NupDetails, TheBorderLineWaitsForTheBorder) {
    settings_.bNupBorder_ui = 1;
    settings_.bPageBorder = kBorderLine;
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_NUP_BORDER_KIND));
        user.Click(IDC_NUP_BORDER);
        EXPECT_FALSE(user.IsEnabled(IDC_NUP_BORDER_KIND));
        EXPECT_EQ(user.Chosen(IDC_NUP_BORDER_KIND), kBorderLine);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(+settings_.bNupBorder_ui, +settings_.bPageBorder), std::tuple(0, kBorderLine));
}

// An order that does not suit the grid of four pages is brought into line when the popup opens, and Cancel keeps
// that, since the sheet's pages are then drawn by it.
TEST_F(NupDetails, CancelKeepsTheOrderAsTheOpeningFittedIt) {
    settings_.nNup = kNup4;
    settings_.nPageLayout = kNupOrderLeftToRight;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_EQ(user.Chosen(IDC_NUP_ORDER), kNupOrderUpperLeftRows);
        user.Choose(IDC_NUP_ORDER, kNupOrderUpperRightColumns);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(std::tuple(settings_.nNup, +settings_.nPageLayout), std::tuple(kNup4, kNupOrderUpperLeftRows));
}

// A user who may not change the settings sees them, the picture too, and can still close the popup and open its help.
TEST_F(NupDetails, WithoutPermissionEveryChoiceAndDefaultsAreLocked) {
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        for (const int id : {IDC_NUP_LABEL, IDC_NUP, IDC_NUP_ORDER_LABEL, IDC_NUP_ORDER, IDC_NUP_BORDER,
                             IDC_NUP_BORDER_KIND, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        for (const int id : {IDOK, IDCANCEL, IDHELP}) EXPECT_TRUE(user.IsEnabled(id)) << id;
        user.Click(IDCANCEL);
    });
}

}  // namespace
}  // namespace orbelis::test
