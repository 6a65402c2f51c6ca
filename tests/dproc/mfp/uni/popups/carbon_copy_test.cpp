/*
 * Opens the carbon copy popup, chooses trays and their order as a user would, and compares the
 * stored tray bytes and order with what was chosen. The popup works on its controls alone until
 * OK, so several tests look at the settings while it is still open. Whatever the user can't see or
 * didn't touch has to come through OK unchanged.
 */
#include "dproc/mfp/uni/popups/carbon_copy.h"

#include "resources/dialog_ids.h"
#include "resources/dialogs/carbon_copy.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using CarbonCopy = PopupTest<ui::OpenCarbonCopyDlg>;

// The flags in a fixed order for comparison: trays 1 to 5, then LCT, then the manual tray.
std::vector<int> Trays(const CarbonCopySettings& copies) {
    return {copies.bCopyTray1, copies.bCopyTray2,   copies.bCopyTray3,     copies.bCopyTray4,
            copies.bCopyTray5, copies.bCopyTrayLCT, copies.bCopyTrayManual};
}

TEST_F(CarbonCopy, StoresTheTraysOnlyWhenOneIsChosen) {
    model_->pCapabilities->bCC_CopyTrayManual = true;
    settings_.CarbonCopyTBL.bCopyTray5 = 1;  // a tray that the model does not show keeps its byte
    // An order that neither button stands for: both stay unchecked, and OK keeps the 7 since no
    // order was clicked.
    settings_.CarbonCopyTBL.nCopyOrder = 7;
    const INT_PTR result = Run([this](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_CC_TRAY5) || user.IsShown(IDC_CC_TRAY5_STOP));
        EXPECT_FALSE(user.IsChecked(IDC_CC_ORDER_PAGE) || user.IsChecked(IDC_CC_ORDER_TRAY));
        EXPECT_THAT(user.Text(IDC_CC_ORIGINAL), testing::HasSubstr(L"Auto"));
        user.Click(IDC_CC_TRAY_MANUAL);
        EXPECT_EQ(settings_.CarbonCopyTBL.bCopyTrayManual, 0) << "nothing is stored before OK";
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The fifth flag is the hidden tray's own, the seventh is the manual tray just clicked.
    EXPECT_THAT(Trays(settings_.CarbonCopyTBL), ElementsAre(0, 0, 0, 0, 1, 0, 1));
    EXPECT_EQ(settings_.CarbonCopyTBL.nCopyOrder, 7);
}

// The line of the job's own tray is the model's text with the tray's name in it.
TEST_F(CarbonCopy, TheOriginalsTrayIsNamedInTheModelsText) {
    const std::wstring& text = CurrentModel().texts.dialogs["Dlg_CarbonCopy"]["CC_OriginalCopyTray"];
    // Without the placeholder, find would give npos and the whole text would be compared as the
    // prefix.
    ASSERT_NE(text.find(L"%s"), std::wstring::npos);
    Run([&](DialogUser user) {
        EXPECT_THAT(user.Text(IDC_CC_ORIGINAL), testing::StartsWith(text.substr(0, text.find(L"%s"))));
    });
}

// A tray that the model does not list leaves the label as the template has it.
TEST_F(CarbonCopy, AnUnlistedTrayOfTheJobNamesNone) {
    settings_.nDefaultSource = 999;
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_CC_ORIGINAL), L"");
        user.Click(IDCANCEL);
    });
}

TEST_F(CarbonCopy, KeepsThePopupOpenWithoutATray) {
    Run([this](DialogUser user) {
        // An order alone is not enough for OK: the message appears and the popup stays open for
        // the second try.
        user.Click(IDC_CC_ORDER_TRAY);
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"Choose at least one tray for the copies."));
        user.Click(IDC_CC_TRAY2);
        user.Click(IDOK);
    });
    EXPECT_THAT(Trays(settings_.CarbonCopyTBL), ElementsAre(0, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(settings_.CarbonCopyTBL.nCopyOrder, 1);
}

TEST_F(CarbonCopy, DefaultsReachTheSettingsOnlyThroughOk) {
    settings_.CarbonCopyTBL.bCopyTray3 = 1;
    settings_.CarbonCopyTBL.nCopyOrder = 1;
    const DocDMode before = settings_;
    Run([&](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_FALSE(user.IsChecked(IDC_CC_TRAY3));
        EXPECT_TRUE(AreSame(settings_, before)) << "only the controls show the defaults";
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(AreSame(settings_, before));

    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        // The defaults choose no tray, which OK would refuse, so one is added.
        user.Click(IDC_CC_TRAY2);
        user.Click(IDOK);
    });
    EXPECT_THAT(Trays(settings_.CarbonCopyTBL), ElementsAre(0, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(settings_.CarbonCopyTBL.nCopyOrder, 0);
}

}  // namespace
}  // namespace orbelis::test
