/*
 * Drives the start number popup with scripted input and checks both what its sample shows and what
 * it leaves in the settings record. Most tests open it for copy protection through the fixture's
 * Run; one opens it for the header and footer and passes its own opener to InPopup. A test fills
 * the record first, types and clicks while the popup is open, and reads the record back once OK or
 * Cancel has closed it.
 */
#include "dproc/mfp/uni/popups/start_number.h"

#include "resources/dialog_ids.h"
#include "resources/dialogs/start_number.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"

namespace orbelis::test {
namespace {

// PopupTest takes its opener as a template argument and calls it with a parent and a context, so
// the third argument, the target, has to be bound in a function of its own.
INT_PTR OpenForCopyProtect(HWND parent, const PageContext* context) {
    return ui::OpenStartNumberDlg(parent, context, ui::StartNumberTarget::CopyProtect);
}

INT_PTR OpenForHeaderFooter(HWND parent, const PageContext* context) {
    return ui::OpenStartNumberDlg(parent, context, ui::StartNumberTarget::HeaderFooter);
}

using StartNumber = PopupTest<OpenForCopyProtect>;

TEST_F(StartNumber, ShowsTheNumberAsItIsPrinted) {
    struct Case {
        const wchar_t* typed;
        int button;
        const wchar_t* sample;
    };
    // The number 7 is padded to 00000007 under eight digits and stays 7 as the plain number. With
    // 99999999 there is nothing left to pad, as it fills all eight places.
    for (const Case& c : {Case{L"7", IDC_EIGHT_DIGITS, L"00000007"}, Case{L"42", IDC_EIGHT_DIGITS, L"00000042"},
                          Case{L"7", IDC_PLAIN_NUMBER, L"7"}, Case{L"99999999", IDC_PLAIN_NUMBER, L"99999999"}}) {
        const INT_PTR result = Run([&](DialogUser user) {
            user.Type(IDC_START_NUMBER, c.typed);
            user.Click(c.button);
            EXPECT_EQ(user.Text(IDC_START_NUMBER_SAMPLE), c.sample);
            user.Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(settings_.dwStartNumber, std::stoi(c.typed));
        // The flag is 0 for the number with leading zeros and 1 for the plain one.
        EXPECT_EQ(settings_.bDigit, c.button == IDC_PLAIN_NUMBER ? 1 : 0);
    }
}

TEST_F(StartNumber, RefusesANumberOutsideItsRangeWithTheModelsRange) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    // The message checked below must name these two bounds, which shows that the range is read
    // from the model when the popup refuses a number.
    model_->pCapabilities->nCPE_StartNumberMin = 1;
    model_->pCapabilities->nCPE_StartNumberMax = 9999;
    settings_.dwStartNumber = 5;
    for (const wchar_t* typed : {L"", L"0"}) {
        const INT_PTR result = Run([&](DialogUser user) {
            user.Type(IDC_START_NUMBER, typed);
            // Nothing is stored while the number is none.
            EXPECT_EQ(user.Text(IDC_START_NUMBER_SAMPLE), L"00000005");
            user.Click(IDOK);
            // A refused OK leaves the popup open with the focus back in the edit, so the script
            // still has to cancel to end the round.
            EXPECT_EQ(user.FocusedControl(), IDC_START_NUMBER);
            // One box is expected in both rounds, so Take has to hand over the boxes and forget
            // them.
            EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(L"from 1 to 9999")));
            user.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
    EXPECT_EQ(settings_.dwStartNumber, 5);
    // The popup asks the rules nothing.
    EXPECT_THAT(checker.passes, testing::IsEmpty());
}

TEST_F(StartNumber, EditsTheHeaderAndFooterPairForItsOpener) {
    settings_.dwStartNumber = 3;
    settings_.bDigit = 0;
    settings_.bHFE_Digit = 0;
    // A value that the script does not touch: OK for the header and footer must leave this
    // neighbouring field as it is.
    settings_.nHFE_PagetoPrint = 0x5a;
    const INT_PTR result = InPopup([this] { return OpenForHeaderFooter(nullptr, sheet_.Context()); },
                                   [](DialogUser user) {
                                       user.Type(IDC_START_NUMBER, L"42");
                                       user.Click(IDC_PLAIN_NUMBER);
                                       EXPECT_EQ(user.Text(IDC_START_NUMBER_SAMPLE), L"42");
                                       user.Click(IDOK);
                                   });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::tuple(settings_.dwHFE_StartNumber, settings_.bHFE_Digit, settings_.nHFE_PagetoPrint),
              std::tuple(42, uint8_t{1}, uint8_t{0x5a}));
    // The pair for copy protection keeps 3 and 0 although 42 and the plain number were chosen, so
    // the two targets do not write into each other's fields.
    EXPECT_EQ(std::tuple(settings_.dwStartNumber, settings_.bDigit), std::tuple(3, 0));
}

TEST_F(StartNumber, CancelAndDefaults) {
    settings_.dwStartNumber = 77;
    settings_.bDigit = 1;
    const DocDMode before = settings_;
    EXPECT_EQ(Run([](DialogUser user) {
                  user.Type(IDC_START_NUMBER, L"12");
                  user.Click(IDC_EIGHT_DIGITS);
                  user.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(AreSame(settings_, before));
    // The record still holds 77 and the plain number after the Cancel above, so the 1 and the
    // eight digits seen here come from the defaults button.
    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        EXPECT_EQ(user.Text(IDC_START_NUMBER), L"1");
        EXPECT_TRUE(user.IsChecked(IDC_EIGHT_DIGITS));
        EXPECT_EQ(user.Text(IDC_START_NUMBER_SAMPLE), L"00000001");
        user.Click(IDOK);
    });
    EXPECT_EQ(std::tuple(settings_.dwStartNumber, settings_.bDigit), std::tuple(1, 0));
}

// A flag that is neither of the two is shown as the plain number, as which it is printed, and OK stores that.
TEST_F(StartNumber, AnyFlagButTheLeadingZerosIsThePlainNumber) {
    settings_.dwStartNumber = 7;
    settings_.bDigit = 2;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_TRUE(user.IsChecked(IDC_PLAIN_NUMBER));
        EXPECT_FALSE(user.IsChecked(IDC_EIGHT_DIGITS));
        EXPECT_EQ(user.Text(IDC_START_NUMBER_SAMPLE), L"7");
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The script clicks neither radio button, yet the 2 becomes 1: OK stores the button that is
    // checked, not the flag that was read.
    EXPECT_EQ(settings_.bDigit, 1);
}

TEST_F(StartNumber, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_DistributionNumEdit",
                         {{IDC_START_NUMBER_LABEL, "StartNumber"},
                          {IDC_EIGHT_DIGITS, "StartNumber8DigitFix"},
                          {IDC_PLAIN_NUMBER, "StartNumberRequireDigit"},
                          {IDC_START_NUMBER_SAMPLE_LABEL, "StartNumberPreview"}});
    });
}

TEST_F(StartNumber, IsPhotographed) {
    settings_.dwStartNumber = 42;
    Run([](DialogUser user) { Photograph(user, L"start-number"); });
}

}  // namespace
}  // namespace orbelis::test
