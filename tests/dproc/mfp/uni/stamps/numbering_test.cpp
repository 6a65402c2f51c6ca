/*
 * Drives the numbering popup through scripts that act as its user, and checks what OK stores, what
 * it refuses and which rows are laid out. The fixture gives the model both optional lists and a
 * range of 1 to 9999; tests change these capabilities or settings_ before Run, because the popup
 * reads them as it opens. Results are read from settings_, from the message boxes collected in
 * boxes_ and from the rules' checker.
 */
#include "dproc/mfp/uni/popups/numbering.h"

#include "resources/dialog_ids.h"
#include "resources/dialogs/numbering.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/row_layout.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

class Numbering : public PopupTest<ui::OpenNumberingDlg> {
protected:
    // The start number 5 lies inside the range and differs from the numbers typed later, so a
    // stored change can be told from an untouched setting.
    void SetUp() override {
        capabilities_.bNumberDlg_Type = true;
        capabilities_.bNumberDlg_Color = true;
        capabilities_.nNME_StartNumberMin = 1;
        capabilities_.nNME_StartNumberMax = 9999;
        settings_.nNumberingStartNum = 5;
    }

    // Refers to the model's own capabilities, so a change here is what the next popup sees. The
    // base creates model_ before this member is bound.
    ModelCapabilities& capabilities_ = *model_->pCapabilities;
};

TEST_F(Numbering, KeepsTheDigitsAndTakesTheNumberAtOk) {
    const INT_PTR result = Run([&](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_NUMBERING_START_RANGE), L"[1...9999]");
        user.Type(IDC_NUMBERING_START, L"12x");
        // The letter is dropped at once, but the number stays in the edit field: settings_ keeps 5
        // until OK.
        EXPECT_EQ(user.Text(IDC_NUMBERING_START), L"12");
        EXPECT_EQ(settings_.nNumberingStartNum, 5);
        user.Choose(IDC_NUMBERING_COLOR, 2);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nNumberingStartNum, 12);
    EXPECT_EQ(settings_.nNumberingColor, 2);
}

TEST_F(Numbering, RefusesANumberOutsideTheModelsRange) {
    struct Case {
        int16_t minimum, maximum;
        const wchar_t *typed, *message;
    };
    // Without its section the range is 0 to 0.
    for (const Case& c : {Case{1, 9999, L"10000", L"from 1 to 9999"}, Case{0, 0, L"1", L"from 0 to 0"}}) {
        // The range has to be in place before each opening, since both cases use the same fixture.
        capabilities_.nNME_StartNumberMin = c.minimum;
        capabilities_.nNME_StartNumberMax = c.maximum;
        Run([&](DialogUser user) {
            user.Type(IDC_NUMBERING_START, c.typed);
            user.Click(IDOK);
            EXPECT_EQ(user.FocusedControl(), IDC_NUMBERING_START);
            EXPECT_THAT(boxes_.Take(), testing::ElementsAre(testing::HasSubstr(c.message)));
            // The limits belong to the range: 9999 passes where 10000 did not, and with 0 to 0
            // only 0 passes. The accepted number also closes the popup.
            user.Type(IDC_NUMBERING_START, std::to_wstring(c.maximum));
            user.Click(IDOK);
        });
        EXPECT_EQ(settings_.nNumberingStartNum, c.maximum);
    }
}

TEST_F(Numbering, ShowsColourOrDensityAndReadsTheHiddenList) {
    {
        // The block limits the switch to this one popup. The model still offers colour here, yet
        // the density list takes its place.
        const VariantSwitch monochrome({{"_PRP_QUALTY_MFP_M", true}});
        Run([](DialogUser user) {
            EXPECT_FALSE(user.IsShown(IDC_NUMBERING_COLOR));
            EXPECT_TRUE(user.IsShown(IDC_NUMBERING_DENSITY));
            user.Click(IDCANCEL);
        });
    }
    capabilities_.bNumberDlg_Type = false;
    // Without this capability neither colour nor density is shown, so the stored 9 belongs to a
    // list the user cannot see.
    capabilities_.bNumberDlg_Color = false;
    settings_.nNumberingColor = 9;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_NUMBERING_TYPE));
        EXPECT_FALSE(user.IsShown(IDC_NUMBERING_COLOR));
        EXPECT_FALSE(user.IsShown(IDC_NUMBERING_DENSITY));
        // A stored colour that the list lacks keeps the popup, although the list is hidden.
        user.Click(IDOK);
        EXPECT_TRUE(IsWindowVisible(user.Window()));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

// Defaults ask the rules only when they change something; the density counts though the colour is shown.
TEST_F(Numbering, DefaultsThatChangeNothingAskTheRulesNothing) {
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    settings_ = model_->DocDModeDefault;
    Run([&](DialogUser user) {
        checker.passes.clear();
        user.Click(IDC_DEFAULTS);
        EXPECT_THAT(checker.passes, testing::IsEmpty());
        // Defaults works on the live settings: the density is put back while the popup is still
        // open, without OK.
        settings_.nNumberingDensity = model_->DocDModeDefault.nNumberingDensity + 1;
        user.Click(IDC_DEFAULTS);
        EXPECT_THAT(checker.passes, testing::ElementsAre(0));
        EXPECT_EQ(settings_.nNumberingDensity, model_->DocDModeDefault.nNumberingDensity);
        user.Click(IDCANCEL);
    });
}

// The lists that the model lacks leave no gap: the rows close up and the popup is that much shorter.
TEST_F(Numbering, ClosesUpTheListsThatTheModelLacks) {
    int pitch = 0, typeTop = 0, height = 0;
    Run([&](DialogUser user) {
        ExpectEvenRows(user.Window(),
                       {IDC_NUMBERING_TYPE, IDC_NUMBERING_PAGES, IDC_NUMBERING_COLOR, IDC_NUMBERING_START});
        typeTop = ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_TYPE).top;
        // The distance between two rows, measured with all four present. With type and colour
        // gone, pages takes the place of type, start follows one pitch below, and the height
        // shrinks by two.
        pitch = ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_PAGES).top - typeTop;
        height = ClientHeight(user.Window());
        user.Click(IDCANCEL);
    });
    capabilities_.bNumberDlg_Type = false;
    capabilities_.bNumberDlg_Color = false;
    Run([&](DialogUser user) {
        EXPECT_EQ(ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_PAGES).top, typeTop);
        EXPECT_EQ(ui::GetDlgItemClientRect(user.Window(), IDC_NUMBERING_START).top, typeTop + pitch);
        EXPECT_NEAR(ClientHeight(user.Window()), height - 2 * pitch, 1);
        user.Click(IDCANCEL);
    });
}

TEST_F(Numbering, IsPhotographed) {
    Run([](DialogUser user) { Photograph(user, L"numbering"); });
}

}  // namespace
}  // namespace orbelis::test
