// Rules about the paper type, on a model that keeps a paper type for each tray.
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"

namespace orbelis::test {
namespace {

using namespace ui;

// Runs the page's paper type rules against settings that hold a paper type for each tray, and
// reads the outcome from the duplex setting. The fixture starts with two-sided printing and plain
// paper everywhere, so a switch to one-sided can only come from the tray that a test loads with
// transparencies. Tests fill the settings, open the page, then either compare the duplex setting
// at once or call Check for a control first.
class TrayMedia : public CheckedPage {
protected:
    TrayMedia() {
        model_->pCapabilities->bMediaTypeDetail = true;
        settings_.nDuplex = kDuplexTwoSided;
        settings_.PTInfoAuto.nPaperType2 = kPlain;
        for (PaperTypeInfo& tray : settings_.PTInfoEach) tray.nPaperType2 = kPlain;
    }

    PaperTypeInfo& Tray(size_t slot) { return settings_.PTInfoEach[slot]; }

    /// Makes the page stand for the popup that lists the trays, with one of them selected.
    void EditTray(size_t slot) {
        // The facts are local to the page, so it has to be open before they can be set.
        Open();
        DialogFacts& facts = Page().Local<DialogFacts>();
        facts.mediaDialog = MediaDialog::Trays;
        facts.editedTray = Tray(slot).nValue;
    }
};

TEST_F(TrayMedia, TheRulesSeeThePaperOfTheChosenTray) {
    Tray(1).nPaperType2 = kTransparency;
    for (const auto& [tray, oneSided] : {std::pair(model_->pCapabilities->inputTrays.AutoBin(), false),
                                         {+Tray(0).nValue, false},
                                         {+Tray(1).nValue, true}}) {
        settings_.nDefaultSource = static_cast<int16_t>(tray);
        // Set again on each pass, so that a one-sided result of an earlier pass cannot carry over.
        settings_.nDuplex = kDuplexTwoSided;
        Open();
        EXPECT_EQ(settings_.nDuplex == kDuplexOneSided, oneSided) << tray;
        DestroyWindow(window_);
    }
}

TEST_F(TrayMedia, ThePopupOfTheTraysAsksAboutTheEditedOne) {
    // The chosen source stays on plain paper, so only the edited tray can raise the question.
    settings_.nDefaultSource = Tray(0).nValue;
    EditTray(1);
    Tray(1).nPaperType2 = kTransparency;
    boxes_.answer = IDYES;

    // Choosing the row of a tray changes nothing.
    EXPECT_EQ(Page().Check(IDC_T_TRAY), CheckResult::Completed);
    EXPECT_EQ(+settings_.nDuplex, kDuplexTwoSided);

    EXPECT_EQ(Page().Check(IDC_T_MEDIA), CheckResult::Completed);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("printed on one side only")));
    EXPECT_EQ(+settings_.nDuplex, kDuplexOneSided);
    EXPECT_EQ(+Tray(0).nPaperType2, kPlain);
}

TEST_F(TrayMedia, ARefreshOfThePopupJudgesTheEditedTray) {
    settings_.nDefaultSource = Tray(0).nValue;
    Tray(1).nPaperType2 = kTransparency;
    EditTray(1);
    // With 0 in place of a control, the rule changes the duplex setting without asking.
    Page().Check(0);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(+settings_.nDuplex, kDuplexOneSided);

    Page().Local<DialogFacts>().editedTray = Tray(0).nValue;
    // The first refresh left one-sided here; tray 1 still holds transparencies, but the edited
    // tray 0 is plain, so two-sided must survive.
    settings_.nDuplex = kDuplexTwoSided;
    Page().Check(0);
    EXPECT_EQ(+settings_.nDuplex, kDuplexTwoSided);
}

}  // namespace
}  // namespace orbelis::test
