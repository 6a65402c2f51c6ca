/*
 * Plays a user's clicks and typing in the binding shift popup and checks the margins that the
 * settings hold once it has closed. The fixture gives each test the same starting margins; a test
 * then changes ranges, duplex mode or permission before Run, because the popup takes them in as it
 * opens. Checks inside the script see the controls while the popup is open, those after Run see
 * what was stored. Each margin is stored twice, in millimetres and in hundredths of an inch, so
 * the tests compare both.
 */
#include "dproc/mfp/uni/popups/bind_shift.h"

#include <commctrl.h>

#include "common/records/option_values.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/bind_shift.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class BindShift : public PopupTest<ui::OpenBindShiftDlg> {
protected:
    // The inch fields are left alone here, so the tests that store a margin also show that OK
    // fills them.
    BindShift() {
        settings_.nDuplex = kDuplexTwoSided;
        settings_.bBindingSame = 0;
        settings_.byBindingUnit = kUnitMillimetre;
        settings_.nBindingUp = 25;
        settings_.nBindingDown = 10;
    }

    // Front and back in millimetres, then in hundredths of an inch.
    std::vector<int> Margins() const {
        return {settings_.nBindingUp, settings_.nBindingDown, settings_.nBindingUp_Inch, settings_.nBindingDown_Inch};
    }
};

TEST_F(BindShift, StoresEachMarginInBothUnits) {
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_FRONT_MARGIN_RANGE), L"mm [0...50]");
        user.Click(IDC_UNIT_INCH);
        EXPECT_EQ(user.Text(IDC_FRONT_MARGIN), L"0.98");
        // The upper bound is cut, not rounded: 50 mm is 1.968 inches and shows as 1.96.
        EXPECT_EQ(user.Text(IDC_FRONT_MARGIN_RANGE), L"inch [0.00...1.96]");
        // What follows the x is lost with it, so 1.5 remains.
        user.Type(IDC_BACK_MARGIN, L"1.5x7");
        EXPECT_EQ(user.Text(IDC_BACK_MARGIN), L"1.5");
        // One step is a hundredth of an inch, and the spinner counts in whole hundredths: 1.51 is
        // position 151.
        user.Spin(IDC_BACK_MARGIN_SPINNER, 1);
        EXPECT_EQ(user.Text(IDC_BACK_MARGIN), L"1.51");
        EXPECT_EQ(SendDlgItemMessageW(user.Window(), IDC_BACK_MARGIN_SPINNER, UDM_GETPOS32, 0, 0), 151);
        user.Click(IDC_UNIT_MM);
        user.Click(IDOK);
    });
    // The typed inches survive the switch back: 1.51 inches is 38.35 mm, stored as 38, while 38 mm
    // converted again would give 150, not 151.
    EXPECT_THAT(Margins(), ElementsAre(25, 38, 98, 151));
}

TEST_F(BindShift, RefusesAMarginOutOfRangeWithItsOwnBounds) {
    model_->ranges.BindShift_Back = {5, 30};
    const INT_PTR result = Run([this](DialogUser user) {
        user.Type(IDC_BACK_MARGIN, L"31");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(L"The value is out of range.\n\nEnter a margin from 5 to 30 mm."));
        EXPECT_EQ(user.FocusedControl(), IDC_BACK_MARGIN);
        // The plus makes an int copy of the field, so the check gets a value and no reference into
        // the record.
        EXPECT_EQ(+settings_.nBindingDown, 10);

        user.Click(IDC_UNIT_INCH);
        // 31 mm would be 1.22 inches; the limit of 30 mm is 1.18.
        EXPECT_EQ(user.Text(IDC_BACK_MARGIN), L"1.18") << "switching units brings it into range";
        // Empty text is refused like a number out of range, with the bounds in the unit now shown.
        user.Type(IDC_BACK_MARGIN, L"");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(EndsWith(L"from 0.20 to 1.18 inches.")));
    });
    // The script ends with the popup still open, and Run then reports Cancel.
    EXPECT_EQ(result, IDCANCEL);
}

// The back side that takes the front side's margin takes it whatever its own range: only the front one is checked.
TEST_F(BindShift, TheSameMarginIsCheckedOnlyAgainstTheFrontRange) {
    model_->ranges.BindShift_Back = {5, 30};
    settings_.bBindingSame = 1;
    const INT_PTR result = Run([](DialogUser user) {
        user.Type(IDC_FRONT_MARGIN, L"40");
        EXPECT_EQ(user.Text(IDC_BACK_MARGIN), L"40");
        user.Click(IDOK);
    });
    EXPECT_TRUE(boxes_.Take().empty());
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(Margins(), ElementsAre(40, 40, 157, 157));
}

TEST_F(BindShift, OneSidedPrintingHasOneMarginUntilCancelled) {
    settings_.nDuplex = kDuplexOneSided;
    // Taken before the popup opens, since opening already shows 25 in place of the stored back
    // margin of 10.
    const DocDMode before = settings_;
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_BACK_MARGIN), L"25");
        EXPECT_TRUE(user.IsChecked(IDC_SAME_MARGIN));
        for (const int id : {IDC_BACK_MARGIN_LABEL, IDC_BACK_MARGIN, IDC_BACK_MARGIN_SPINNER, IDC_SAME_MARGIN}) {
            EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        user.Type(IDC_FRONT_MARGIN, L"7");
        EXPECT_EQ(user.Text(IDC_BACK_MARGIN), L"7");
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(BindShift, DefaultsDropWhatWasTyped) {
    Run([](DialogUser user) {
        user.Click(IDC_SHIFT_AUTO);
        // 99 mm lies beyond the limit of 50, yet OK passes because Defaults has replaced it.
        user.Type(IDC_FRONT_MARGIN, L"99");
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    // 20 mm is 78.7 hundredths of an inch, rounded to 79.
    EXPECT_THAT(Margins(), ElementsAre(20, 20, 79, 79));
    EXPECT_EQ(settings_.nBindingMode, model_->DocDModeDefault.nBindingMode);
}

// Without permission nothing can be changed, and OK keeps what the settings hold: for one-sided printing the back
// margin that the popup takes from the front one as it opens.
TEST_F(BindShift, WritesNothingWithoutPermission) {
    sheet_.DenyPermission();
    settings_.nDuplex = kDuplexOneSided;
    settings_.bBindingSame = 1;
    settings_.nBindingDown = settings_.nBindingUp;
    settings_.nBindingDown_Inch = settings_.nBindingUp_Inch;
    const DocDMode before = settings_;
    Run([](DialogUser user) {
        for (HWND child = GetWindow(user.Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            // Labels may stay enabled; what counts is a control that the Tab key can reach.
            const bool usable = user.IsEnabled(id) && (GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP);
            EXPECT_EQ(usable, id == IDOK || id == IDCANCEL || id == IDHELP) << id;
        }
        user.Click(IDOK);
    });
    EXPECT_TRUE(AreSame(settings_, before));
}

}  // namespace
}  // namespace orbelis::test
