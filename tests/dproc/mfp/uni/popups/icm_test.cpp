/*
 * Runs the popup for the colour matching method and intent on the fixture's settings: each test
 * sets the two values, lets a script work the buttons until OK or Cancel closes the popup, and
 * then reads the values back. The values must be set before Run, as the buttons are filled from
 * them. One test also hangs driver items on the sheet and checks that OK carries both choices over
 * to them.
 */
#include "dproc/mfp/uni/popups/icm.h"

#include "resources/dialog_ids.h"
#include "resources/dialogs/icm.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using Icm = PopupTest<ui::OpenIcmDlg>;

TEST_F(Icm, NoMatchingShowsAsTheSystemsAndSurvivesOk) {
    // No button stands for this method, so the System button is checked in its place. OK without a
    // click must not store what that button stands for.
    settings_.ColorICM.nMethod = DMICMMETHOD_NONE;
    settings_.ColorICM.nIntent = DMICM_SATURATE;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_TRUE(user.IsChecked(IDC_ICM_SYSTEM));
        EXPECT_TRUE(user.IsChecked(IDC_ICM_SATURATION));
        Photograph(user, L"icm");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.ColorICM.nMethod, settings_.ColorICM.nIntent),
              std::tuple(DMICMMETHOD_NONE, DMICM_SATURATE));
}

TEST_F(Icm, TheButtonsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_ICM",
                         {{IDC_ICM_SYSTEM, "ICM_Host"},
                          {IDC_ICM_DRIVER, "ICM_Printer"},
                          {IDC_ICM_DEVICE, "ICM_PrinterCalib"},
                          {IDC_ICM_CONTRAST, "ICM_Pictures"},
                          {IDC_ICM_SATURATION, "ICM_Graphics"},
                          {IDC_ICM_COLORIMETRIC, "ICM_Proof"},
                          {IDC_ICM_ABSOLUTE, "ICM_Match"}});
    });
}

TEST_F(Icm, AClickStoresTheButtonsOwnValue) {
    settings_.ColorICM.nMethod = DMICMMETHOD_NONE;
    settings_.ColorICM.nIntent = DMICM_SATURATE;
    Run([](DialogUser user) {
        // The button is already checked, as the method is none, but clicking it still has to store
        // the system method.
        user.Click(IDC_ICM_SYSTEM);
        user.Click(IDC_ICM_CONTRAST);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.ColorICM.nMethod, settings_.ColorICM.nIntent),
              std::tuple(DMICMMETHOD_SYSTEM, DMICM_CONTRAST));
}

TEST_F(Icm, SinceVistaOnlyTheSystemMatches) {
    settings_.ColorICM.nMethod = DMICMMETHOD_SYSTEM;
    Run([](DialogUser user) {
        EXPECT_TRUE(user.IsEnabled(IDC_ICM_SYSTEM));
        // The disjunction is false only if both buttons are disabled.
        EXPECT_FALSE(user.IsEnabled(IDC_ICM_DRIVER) || user.IsEnabled(IDC_ICM_DEVICE));
        EXPECT_TRUE(user.IsEnabled(IDC_ICM_ABSOLUTE));
        user.Click(IDCANCEL);
    });
}

TEST_F(Icm, CancelAndDefaultsPutBothBack) {
    // Copied before the changes below, as the last check needs the values that the defaults button
    // restores.
    const DocDMode defaults = settings_;
    settings_.ColorICM.nMethod = DMICMMETHOD_NONE;
    settings_.ColorICM.nIntent = DMICM_ABS_COLORIMETRIC;
    EXPECT_EQ(Run([](DialogUser user) {
                  user.Click(IDC_ICM_COLORIMETRIC);
                  user.Click(IDCANCEL);
              }),
              IDCANCEL);
    // The saturation or proof choice made before Cancel must leave no trace; the next run starts
    // from this value.
    EXPECT_EQ(settings_.ColorICM.nIntent, DMICM_ABS_COLORIMETRIC);
    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.ColorICM.nMethod, settings_.ColorICM.nIntent),
              std::tuple(defaults.ColorICM.nMethod, defaults.ColorICM.nIntent));
}

// The driver core keeps both choices in items of its own, which count from 0; OK puts them in step. A method that
// the items have no choice for leaves them as they are.
TEST_F(Icm, OkTellsTheDriverCoreBothChoices) {
    // 9 matches no choice, so an item that is not written shows.
    std::array<OPTITEM, 2> items{OPTITEM{.cbSize = sizeof(OPTITEM), .Sel = 9, .DMPubID = DMPUB_ICMMETHOD},
                                 OPTITEM{.cbSize = sizeof(OPTITEM), .Sel = 9, .DMPubID = DMPUB_ICMINTENT}};
    sheet_.commonUi.pDrvOptItems = items.data();
    sheet_.commonUi.cDrvOptItems = items.size();
    settings_.ColorICM.nMethod = DMICMMETHOD_SYSTEM;
    settings_.ColorICM.nIntent = DMICM_SATURATE;
    Run([](DialogUser user) {
        user.Click(IDC_ICM_COLORIMETRIC);
        user.Click(IDOK);
    });
    // The system method is 2 and the colorimetric intent 3, so the items become 1 and 2. The
    // method is written although only the intent was clicked.
    EXPECT_EQ(std::pair(items[0].Sel, items[1].Sel),
              std::pair(LONG{DMICMMETHOD_SYSTEM - 1}, LONG{DMICM_COLORIMETRIC - 1}));

    // Counted from 0, this method would become -1.
    settings_.ColorICM.nMethod = 0;
    items[0].Sel = 9;
    Run([](DialogUser user) { user.Click(IDOK); });
    EXPECT_EQ(items[0].Sel, 9);
}

}  // namespace
}  // namespace orbelis::test
