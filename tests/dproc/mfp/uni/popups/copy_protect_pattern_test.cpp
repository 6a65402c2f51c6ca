/*
 * Plays a user in the copy-protect pattern popup and checks what it leaves in the settings it was
 * opened on. The model and the settings are prepared before Run, since the popup takes its
 * starting state from them, and the script given to Run acts on the open window. What counts
 * afterwards is the button that Run returns and the stamp and pattern fields. Tests about the
 * rules install a scripted checker before Run as well, so that it also sees the pass made on
 * opening.
 */
#include "dproc/mfp/uni/popups/copy_protect_pattern.h"

#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "resources/dialogs/copy_protect_pattern.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

// Device slots follow the fixed stamps in the list, and take their numbers from 1.
constexpr int kFirstDeviceStamp = 8;

// As the device's list of what it keeps leaves the model.
class CopyProtectPattern : public PopupTest<ui::OpenCopyProtectPatternDlg> {
protected:
    void SetUp() override {
        OptionTable& stamps = model_->options["CPEStringOptions"];
        // Entries 0 to 7 stay fixed stamps and those from 8 on become device slots; a table of
        // eight or fewer gets no mark.
        for (size_t index = kFirstDeviceStamp; index < stamps.size(); ++index) stamps[index].bDeviceSlot = true;
        for (OptionRecord& pattern : model_->options["CPEPatternOptions"]) pattern.bDeviceSlot = true;
    }
};

// The popup shares the texts of the copy-protect edit popup, whose section it reads.
TEST_F(CopyProtectPattern, ItsCaptionAndLabelsAreTheCopyProtectEditTexts) {
    Run([](DialogUser user) {
        const DialogTexts& texts = CurrentModel().texts.dialogs["Dlg_CopyProtectEdit"];
        EXPECT_EQ(ui::WindowText(user.Window()), texts["Dlg_CopyProtectEdit"]);
        ExpectModelTexts(user, "Dlg_CopyProtectEdit",
                         {{IDC_STAMP_LABEL, "CPE_String"}, {IDC_BACK_PATTERN_LABEL, "CPE_CP_Pattern"}});
        user.Click(IDCANCEL);
    });
}

TEST_F(CopyProtectPattern, ADeviceStampSetsItsTypeAndCancelPutsAllThreeBack) {
    settings_.nStampType = kStampFixed;
    settings_.nFixedStamp = 3;
    settings_.nRecordStamp = 5;
    const DocDMode before = settings_;
    const INT_PTR result = Run([](DialogUser user) {
        ASSERT_GT(user.Entries(IDC_STAMP).size(), size_t{kFirstDeviceStamp});
        // CB_SETCURSEL selects by list position and sends the parent no notification, so the
        // CBN_SELENDOK that a real choice would cause has to be sent by hand.
        SendDlgItemMessageW(user.Window(), IDC_STAMP, CB_SETCURSEL, kFirstDeviceStamp, 0);
        SendMessageW(user.Window(), WM_COMMAND, MAKEWPARAM(IDC_STAMP, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(GetDlgItem(user.Window(), IDC_STAMP)));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));

    int chosen = 0;
    Run([&](DialogUser user) {
        // The entry's record can be reached only while the list exists, so its number is copied
        // out for the comparison after the popup has closed.
        chosen = reinterpret_cast<const OptionRecord*>(
                     SendDlgItemMessageW(user.Window(), IDC_STAMP, CB_GETITEMDATA, kFirstDeviceStamp, 0))
                     ->nValue;
        SendDlgItemMessageW(user.Window(), IDC_STAMP, CB_SETCURSEL, kFirstDeviceStamp, 0);
        SendMessageW(user.Window(), WM_COMMAND, MAKEWPARAM(IDC_STAMP, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(GetDlgItem(user.Window(), IDC_STAMP)));
        user.Click(IDOK);
    });
    // The fixed number stays 3 although the type no longer uses it; only the type and the device
    // number, 5 until now, follow the choice.
    EXPECT_EQ(std::tuple(settings_.nStampType, settings_.nFixedStamp, settings_.nRecordStamp),
              std::tuple(uint8_t{kStampFromMachine}, uint8_t{3}, static_cast<uint8_t>(chosen)));
}

TEST_F(CopyProtectPattern, ARefusedPatternIsPutBack) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_.nBackPattern = 2;
    const INT_PTR result = Run([&](DialogUser user) {
        // The refusal is armed once the popup is open, so it meets the user's change from 2 to 4
        // and not the opening pass.
        checker.result = ui::CheckResult::Forbidden;
        user.Choose(IDC_BACK_PATTERN, 4);
        EXPECT_EQ(user.Chosen(IDC_BACK_PATTERN), 2);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nBackPattern, 2);
    // A pass when it opens, for its hint, and one for the change.
    EXPECT_THAT(checker.passes, testing::ElementsAre(0, IDC_BACK_PATTERN));
}

// The rules may change the stamp and the pattern as the popup opens; Cancel gives back what the tab had.
TEST_F(CopyProtectPattern, CancelAlsoPutsBackWhatTheOpeningPassChanged) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    checker.duringPass = [&](HWND) {
        // Limited to the first pass, the one on opening, so the 4 stands for a change by the rules
        // and not by the user.
        if (checker.passes.size() == 1) settings_.nBackPattern = 4;
    };
    settings_.nBackPattern = 2;
    const DocDMode before = settings_;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_EQ(user.Chosen(IDC_BACK_PATTERN), 4);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(settings_.nBackPattern, 2);
    EXPECT_TRUE(AreSame(settings_, before));
}

TEST_F(CopyProtectPattern, OkKeepsWhatAListWithoutSelectionStandsFor) {
    // No entry has the value 77, so the list shows no selection; OK must not write that -1 over
    // the stored number.
    settings_.nBackPattern = 77;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_EQ(user.Chosen(IDC_BACK_PATTERN), -1);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.nBackPattern, 77);
}

TEST_F(CopyProtectPattern, IsPhotographed) {
    Run([](DialogUser user) { Photograph(user, L"copy-protect-pattern"); });
}

}  // namespace
}  // namespace orbelis::test
