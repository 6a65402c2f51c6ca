/*
 * Checks how the tab shift popup turns its record field, counted in tenths of a millimetre, into
 * text and back. The scripts type shifts inside and outside the range from 10 to 15 mm, take the
 * defaults, and open the popup without permission. A refused shift brings up a message box and
 * leaves the popup open, so the record is read after a later OK or Cancel has closed it.
 */
#include "dproc/mfp/uni/popups/tab_image_shift.h"

#include "resources/dialog_ids.h"
#include "resources/dialogs/tab_image_shift.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using TabImageShift = PopupTest<ui::OpenTabImageShiftDlg>;

TEST_F(TabImageShift, StoresTenthsAndRefusesAShiftOutOfRange) {
    // The stored 120 is shown as 12.0, and the 12.5 typed later is stored as 125.
    settings_.nTABWidth_mm = 120;
    const INT_PTR result = Run([this](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_TAB_SHIFT_RANGE), L"mm[10.0...15.0]");
        EXPECT_EQ(user.Text(IDC_TAB_SHIFT), L"12.0");
        // One tenth below the lower bound, so 9.9 must be refused and not rounded up to 10.
        user.Type(IDC_TAB_SHIFT, L"9.9");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"The value is out of range.\n\nEnter a shift from 10 to 15 mm."));
        EXPECT_EQ(user.FocusedControl(), IDC_TAB_SHIFT);
        user.Type(IDC_TAB_SHIFT, L"12.5");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nTABWidth_mm, 125);
}

// A shift that is not there, or that does not fit, is no shift either: OK says so and stores nothing. A minus sign
// stays in the edit, so that the shift is refused as it was typed.
TEST_F(TabImageShift, RefusesAnEmptyShiftOrOneOutsideTheRangeWithoutClampingIt) {
    for (const wchar_t* typed : {L"", L"15.1", L"-12.5"}) {
        // Set anew in each round, so that the check after Cancel does not depend on the round
        // before.
        settings_.nTABWidth_mm = 120;
        const INT_PTR result = Run([&](DialogUser user) {
            user.Type(IDC_TAB_SHIFT, typed);
            user.Click(IDOK);
            EXPECT_THAT(boxes_.Take(), ElementsAre(L"The value is out of range.\n\nEnter a shift from 10 to 15 mm."))
                << typed;
            // The edit must still hold what was typed, as a clamped 15.1 would read 15.0 here.
            EXPECT_EQ(user.Text(IDC_TAB_SHIFT), typed);
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(settings_.nTABWidth_mm, 120) << typed;
    }
}

TEST_F(TabImageShift, DefaultsShowTheDefaultShiftAndKeepTheFocus) {
    // Differs from the 140 in the record, so the 11.0 can only have come from the model's
    // defaults.
    model_->DocDModeDefault.nTABWidth_mm = 110;
    settings_.nTABWidth_mm = 140;
    const INT_PTR result = Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(user.Text(IDC_TAB_SHIFT), L"11.0");
        EXPECT_EQ(user.FocusedControl(), IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nTABWidth_mm, 110);
}

TEST_F(TabImageShift, LocksTheShiftAndDefaultsAndNotItsLabelsWithoutPermission) {
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_TAB_SHIFT) || user.IsEnabled(IDC_TAB_SHIFT_SPINNER) ||
                     user.IsEnabled(IDC_DEFAULTS));
        EXPECT_TRUE(user.IsEnabled(IDC_TAB_SHIFT_LABEL) && user.IsEnabled(IDC_TAB_SHIFT_RANGE));
        user.Click(IDOK);
    });
}

}  // namespace
}  // namespace orbelis::test
