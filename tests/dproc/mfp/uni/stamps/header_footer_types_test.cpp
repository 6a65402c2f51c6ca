/*
 * Drives the driver's own header and footer popup in two variants: one with stamps beside the
 * numbering, one with the numbering alone. A test prepares settings_ or the model first, since the
 * popup takes its lists, texts and ranges when it opens. Run then hands a DialogUser to a script
 * that types, chooses and closes the popup, and returns how it was closed. What OK stored is read
 * from settings_ afterwards. A layout check shared by both variants compares an opening with all
 * rows to one without two of them.
 */
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/header_footer.h"
#include "resources/dialogs/numbering.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/row_layout.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

// Builds with the driver's own header and footer, which the shipped one is not.
class HeaderFooterType1 : public PopupTest<ui::OpenHeaderFooterDlg> {
protected:
    // A member is built after the PopupTest base and before the test body, and lasts as long as
    // the fixture, so each Run of a test opens the same variant.
    VariantSwitch variant{{{"_DLG_HDRFTR_TYPE1", true}}};
};

class HeaderFooterType2 : public PopupTest<ui::OpenHeaderFooterDlg> {
protected:
    // Names both switches, so that the choice does not rest on how the first one is set elsewhere.
    VariantSwitch variant{{{"_DLG_HDRFTR_TYPE1", false}, {"_DLG_HDRFTR_TYPE2", true}}};
};

TEST_F(HeaderFooterType1, AListThatItsSwitchDisablesIsStillRead) {
    settings_.bNumbering = 1;
    settings_.bDateStamp = 1;
    settings_.nDateStampMode = 9;  // none of the list's
    const INT_PTR result = Run([](DialogUser user) {
        // The stamp starts switched on, so this click turns it off, which disables its list and
        // label.
        user.Click(IDC_HF_DATE);
        EXPECT_FALSE(user.IsEnabled(IDC_HF_DATE_PAGES));
        EXPECT_FALSE(user.IsEnabled(IDC_HF_DATE_PAGES_LABEL));
        user.Click(IDOK);
        // Mode 9 left the list without a selection, and OK stops there even while the list is
        // disabled.
        EXPECT_TRUE(IsWindowVisible(user.Window()));
        // Switches the stamp on again, because the list must be enabled before the user can choose
        // entry 1.
        user.Click(IDC_HF_DATE);
        user.Choose(IDC_HF_DATE_PAGES, 1);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nDateStampMode, 1);
}

TEST_F(HeaderFooterType1, TheTextsAreTheModelsTextsOfTheirKeys) {
    const DialogTexts& texts = model_->texts.dialogs["Dlg_HeaderFooter"];
    // Two empty texts would also be equal, so the comparison below means something only if the
    // title exists.
    ASSERT_FALSE(texts["Dlg_HeaderFooter"].empty());
    Run([&](DialogUser user) {
        EXPECT_EQ(ui::WindowText(user.Window()), texts["Dlg_HeaderFooter"]);
        ExpectModelTexts(user, "Dlg_HeaderFooter", {{IDC_HF_FIRST_NUMBER_LABEL, "HF_PageStartNumber"}});
        user.Click(IDCANCEL);
    });
}

// The ranges beside the numbers are the data file's texts; a data file without them shows the range itself.
TEST_F(HeaderFooterType1, TheRangesAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        for (const int range : {IDC_NUMBERING_START_RANGE, IDC_HF_START_PAGE_RANGE, IDC_HF_FIRST_NUMBER_RANGE}) {
            EXPECT_EQ(user.Text(range), L"[1...9999]") << range;
        }
        user.Click(IDCANCEL);
    });
    DialogTexts& texts = model_->texts.dialogs.Add("Dlg_HeaderFooter");
    texts.Set("HF_StartPageRange", L"(1 to 9999)");
    // The placeholders are filled with the limits, giving (1-9999), while the text without any is
    // shown as it stands. This key serves both the numbering's start and the first number; the
    // start page has its own.
    texts.Set("HF_PageStartNumRange", L"(%d-%d)");
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_NUMBERING_START_RANGE), L"(1-9999)");
        EXPECT_EQ(user.Text(IDC_HF_START_PAGE_RANGE), L"(1 to 9999)");
        EXPECT_EQ(user.Text(IDC_HF_FIRST_NUMBER_RANGE), L"(1-9999)");
        user.Click(IDCANCEL);
    });
}

TEST_F(HeaderFooterType2, TheRangeIsTheModelsTextOfItsKey) {
    model_->texts.dialogs.Add("Dlg_HeaderFooter").Set("HF_PageStartNumRange", L"(1 to 9999)");
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_NUMBERING_START_RANGE), L"(1 to 9999)");
        user.Click(IDCANCEL);
    });
}

TEST_F(HeaderFooterType1, NumbersOutsideTheirRangeAreNeverStored) {
    settings_.bNumbering = 1;
    settings_.bPageStamp = 1;
    settings_.nNumberingStartNum = 5;
    settings_.nPageStampStartPage = 2;
    // Each value lies one step outside 1 to 9999, the first above it and the second below.
    for (const auto& [edit, typed] : {std::pair{IDC_NUMBERING_START, L"10000"}, {IDC_HF_START_PAGE, L"0"}}) {
        Run([&, edit = edit, typed = typed](DialogUser user) {
            user.Type(edit, typed);
            user.Click(IDOK);
            EXPECT_EQ(user.FocusedControl(), edit);
            user.Click(IDCANCEL);
        });
        // In this popup the refusal shows only in the focus going to the number; no message box
        // appears.
        EXPECT_THAT(boxes_.Take(), testing::IsEmpty());
    }
    EXPECT_EQ(std::tuple(settings_.nNumberingStartNum, settings_.nPageStampStartPage), std::tuple(5, 2));
    EXPECT_EQ(Run([](DialogUser user) {
                  // The upper limit itself belongs to the range, so OK accepts and stores it.
                  user.Type(IDC_HF_START_PAGE, L"9999");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.nPageStampStartPage, 9999);
}

// OK reads every list before the numbers: a list without a selection is where it stops, though a number is bad too.
TEST_F(HeaderFooterType1, OkReadsTheListsBeforeTheNumbers) {
    settings_.bNumbering = 1;
    settings_.bDateStamp = 1;
    settings_.nDateStampMode = 9;  // none of the list's
    Run([](DialogUser user) {
        // Now the number and the date list are both wrong, and where the focus lands tells which
        // one OK reached first.
        user.Type(IDC_NUMBERING_START, L"0");
        user.Click(IDOK);
        EXPECT_EQ(user.FocusedControl(), IDC_HF_DATE_PAGES);
        user.Choose(IDC_HF_DATE_PAGES, 1);
        user.Click(IDOK);
        EXPECT_EQ(user.FocusedControl(), IDC_NUMBERING_START);
        user.Click(IDCANCEL);
    });
}

// Only a change that the user declined keeps the focus in the number; a forbidden one is put back and left.
TEST_F(HeaderFooterType1, OnlyADeclinedNumberKeepsTheFocus) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_.bNumbering = 1;
    settings_.nNumberingStartNum = 5;
    for (const auto& [result, keepsFocus] :
         {std::pair{ui::CheckResult::Declined, true}, {ui::CheckResult::Forbidden, false}}) {
        checker.result = result;
        Run([&, keepsFocus = keepsFocus](DialogUser user) {
            // The focus starts on another control, so finding it in the number afterwards is the
            // result of the typing and leaving, not of the opening.
            SetFocus(GetDlgItem(user.Window(), IDC_HF_NUMBERING));
            user.Type(IDC_NUMBERING_START, L"12");
            user.Leave(IDC_NUMBERING_START);
            // Messages still waiting after the leave are handled before the focus is read.
            PumpMessages();
            EXPECT_EQ(user.FocusedControl() == IDC_NUMBERING_START, keepsFocus) << static_cast<int>(result);
            // Both results put back the stored 5; they differ only in the focus.
            EXPECT_EQ(user.Text(IDC_NUMBERING_START), L"5");
            user.Click(IDCANCEL);
        });
    }
}

// Defaults ask the rules only when they change something.
TEST_F(HeaderFooterType1, DefaultsThatChangeNothingAskTheRulesNothing) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_ = model_->DocDModeDefault;
    Run([&](DialogUser user) {
        // Drops whatever was recorded while the popup opened, so that only the click on Defaults
        // counts.
        checker.passes.clear();
        user.Click(IDC_DEFAULTS);
        EXPECT_THAT(checker.passes, testing::IsEmpty());
        // Changed while the popup is open: Defaults compares the live settings, and a density one
        // off is enough for a single pass, numbered 0.
        settings_.nNumberingDensity = model_->DocDModeDefault.nNumberingDensity + 1;
        user.Click(IDC_DEFAULTS);
        EXPECT_THAT(checker.passes, testing::ElementsAre(0));
        user.Click(IDCANCEL);
    });
}

TEST_F(HeaderFooterType2, HasTheNumberAlone) {
    settings_.bNumbering = 1;
    EXPECT_EQ(Run([](DialogUser user) {
                  // The stamp's controls do not exist at all in this variant, rather than being
                  // hidden.
                  EXPECT_EQ(GetDlgItem(user.Window(), IDC_HF_DATE), nullptr);
                  user.Choose(IDC_NUMBERING_PAGES, 1);
                  user.Type(IDC_NUMBERING_START, L"12");
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(std::tuple(settings_.nNumberingMode, settings_.nNumberingStartNum), std::tuple(uint8_t{1}, int16_t{12}));
}

// The numbering's type and colour that the model lacks leave no gap in its group; beside the stamps' taller column the
// popup keeps its height, alone it becomes shorter.
void ExpectClosedUpNumbering(const std::function<INT_PTR(const std::function<void(DialogUser)>&)>& run,
                             ModelCapabilities& capabilities, bool shortens) {
    // Must be set before the run, because the rows are laid out as the popup opens. The
    // capabilities have to be those of the model that `run` opens the popup with.
    capabilities.bNumberDlg_Type = capabilities.bNumberDlg_Color = true;
    int pitch = 0, typeTop = 0, group = 0, height = 0;
    run([&](DialogUser user) {
        ExpectEvenRows(user.Window(),
                       {IDC_NUMBERING_TYPE, IDC_NUMBERING_PAGES, IDC_NUMBERING_COLOR, IDC_NUMBERING_START});
        typeTop = ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_TYPE).top;
        // The pitch is the distance between two neighbouring rows. With rows at 20, 40, 60 and 80
        // it is 20; without type and colour, pages moves to 20 and start to 40, and the group
        // loses 40.
        pitch = ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_PAGES).top - typeTop;
        group = ClientHeight(user.Window(), IDC_HF_NUMBERING_GROUP);
        height = ClientHeight(user.Window());
        user.Click(IDCANCEL);
    });
    capabilities.bNumberDlg_Type = capabilities.bNumberDlg_Color = false;
    run([&](DialogUser user) {
        EXPECT_EQ(ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_PAGES).top, typeTop);
        EXPECT_EQ(ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_START).top, typeTop + pitch);
        EXPECT_NEAR(ClientHeight(user.Window(), IDC_HF_NUMBERING_GROUP), group - 2 * pitch, 1);
        // The same two rows come off the popup only where no taller column holds its height; one
        // pixel of difference is allowed.
        EXPECT_NEAR(ClientHeight(user.Window()), shortens ? height - 2 * pitch : height, 1);
        user.Click(IDCANCEL);
    });
}

TEST_F(HeaderFooterType1, ClosesUpTheNumberingThatTheModelLacks) {
    // The lambda lets the free function call the fixture's Run, and the capabilities go by
    // reference so that its changes reach the model.
    ExpectClosedUpNumbering([this](const auto& script) { return Run(script); }, *model_->pCapabilities, false);
}

TEST_F(HeaderFooterType2, ClosesUpTheNumberingThatTheModelLacks) {
    ExpectClosedUpNumbering([this](const auto& script) { return Run(script); }, *model_->pCapabilities, true);
}

TEST_F(HeaderFooterType1, IsPhotographed) {
    settings_.bNumbering = 1;
    Run([](DialogUser user) { Photograph(user, L"header-footer-type1"); });
}

TEST_F(HeaderFooterType2, IsPhotographed) {
    Run([](DialogUser user) { Photograph(user, L"header-footer-type2"); });
}

}  // namespace
}  // namespace orbelis::test
