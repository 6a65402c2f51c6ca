#include "dproc/mfp/uni/constraints/per_page_rules.h"

#include "dproc/mfp/uni/constraints/control_ids.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;

constexpr int kTwoStaplesLeft = 263;

ISPerPage Entry(int32_t ISPerPage::*field, int value) {
    ISPerPage entry;
    entry.*field = value;
    return entry;
}

class PerPageRules : public CheckedPage {
protected:
    PerPageRules() { settings_.CoverMFP.nPerPageList = 1; }

    /// Makes the page stand for the popup, with the first entry selected.
    PerPageEditState& Edit() {
        Open();
        edit_.lists = lists_;
        edit_.entry = 0;
        edit_.workingCopy = pages_[0];
        Page().Local<DialogFacts>().perPage = &edit_;
        Page().Check(0);
        return edit_;
    }

    CheckResult ChangeColumn(PerPageEditState& edit, std::string_view feature) {
        edit.column = FindOption(model_->PerPageListItems, feature)->nValue;
        return Page().Check(control::kPerPageColumn);
    }

    PerPageEditState edit_;
    InterSheetLists& lists_ = SheetLocal<SheetLists>(sheet_.Context()).interSheetLists;
    std::vector<ISPerPage>& pages_ = lists_[0].pages;
};

TEST_F(PerPageRules, EntriesThatAChangeBreaksAreFlaggedAndTheUserIsTold) {
    pages_.resize(3);
    pages_[0].nStaple = pages_[2].nStaple = kTwoStaplesLeft;
    settings_.CoverMFP.bUsePerPageSet = 1;
    settings_.nBinding = kBindingLeft;
    const DialogUser user = Open();
    const auto& names = model_->options["PerPageListSlots"];

    for (const auto& [controlId, breaking, mending] :
         {std::tuple(IDC_T_MEDIA, kTransparency, kPlain), {IDC_T_BINDING, kBindingTop, kBindingLeft}}) {
        user.Choose(controlId, breaking);
        EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("per-page settings conflict")));
        EXPECT_TRUE(pages_[0].fgConflict && !pages_[1].fgConflict && pages_[2].fgConflict);
        EXPECT_TRUE(names[0].bMarked && !names[1].bMarked);
        EXPECT_EQ(+pages_[0].nStaple, kTwoStaplesLeft);
        EXPECT_EQ(+SheetLocal<PerPageConflicts>(sheet_.Context())[0][0].corrected.nStaple, kFinishAsBody);

        user.Choose(controlId, mending);
        EXPECT_THAT(Boxes(), IsEmpty());
        EXPECT_FALSE(pages_[0].fgConflict || names[0].bMarked);
    }
}

TEST_F(PerPageRules, AnEntryOfTheListInUseForcesTheJob) {
    lists_[1].pages = {Entry(&ISPerPage::fgUseTabPaper, 1)};
    settings_.bFolding = 1;
    boxes_.answer = IDYES;
    const DialogUser user = Open();
    user.Click(IDC_T_PER_PAGE);
    user.Click(IDC_T_PER_PAGE);
    EXPECT_TRUE(settings_.bFolding);

    settings_.CoverMFP.nPerPageList = 2;
    user.Click(IDC_T_PER_PAGE);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("insert tab paper")));
    EXPECT_FALSE(settings_.bFolding || user.IsEnabled(IDC_T_FOLDING));
    EXPECT_THAT(IconText(IDC_T_FOLDING_STOP), HasSubstr("Tab paper cannot be folded"));

    const VariantSwitch withoutLists({{"_PRP_COVER_TYPE1", true}});
    Page().Load();
    EXPECT_TRUE(user.IsEnabled(IDC_T_FOLDING));
}

TEST_F(PerPageRules, SelectingAConflictingEntryAsksAboutItAlone) {
    SetDeviceOption("OpDuplex", "DisOpDuplex");
    SetDeviceOption("OpInTrayUnit", "DisOpInTrayUnit");
    pages_ = {Entry(&ISPerPage::nPrintType, kPageTwoSided), Entry(&ISPerPage::nPaperSource, kTrayLct)};
    PerPageEditState& edit = Edit();

    boxes_.answer = IDNO;
    EXPECT_EQ(Page().Check(control::kPerPageList), CheckResult::PerPageDeclined);
    EXPECT_THAT(Boxes(), ElementsAre(AllOf(HasSubstr("duplex unit"), Not(HasSubstr("large-capacity")))));
    EXPECT_TRUE(edit.declined && edit.CurrentEntry()->fgDeclined && edit.CurrentEntry()->nPrintType == kPageTwoSided);

    boxes_.answer = IDYES;
    EXPECT_EQ(Page().Check(control::kPerPageList), CheckResult::PerPageApplied);
    EXPECT_EQ(+edit.workingCopy.nPrintType, kPageOneSided);
}

TEST_F(PerPageRules, TheQuestionOfAnEntryGivesEachChangeOnALineOfItsOwn) {
    SetDeviceOption("OpDuplex", "DisOpDuplex");
    SetDeviceOption("OpInTrayUnit", "DisOpInTrayUnit");
    ISPerPage entry = Entry(&ISPerPage::nPrintType, kPageTwoSided);
    entry.nPaperSource = kTrayLct;
    pages_ = {entry};
    Edit();
    boxes_.answer = IDNO;
    Page().Check(control::kPerPageList);
    EXPECT_THAT(Boxes(), ElementsAre("These pages conflict with the other settings. Do you want to change them as "
                                     "follows? \nThey are printed on one side, because the duplex unit is not "
                                     "installed.\r\nThey are fed like the body, because the large-capacity tray is "
                                     "not installed."));
}

TEST_F(PerPageRules, AChangedColumnForcesOthersOrIsRefused) {
    pages_ = {Entry(&ISPerPage::nPrintType, kPageTwoSided)};
    settings_.nBinding = kBindingTop;
    PerPageEditState& edit = Edit();
    boxes_.answer = IDYES;
    edit.workingCopy.fgUseTabPaper = 1;
    EXPECT_EQ(ChangeColumn(edit, "PerPageListTabPaper"), CheckResult::Completed);
    EXPECT_EQ(+edit.CurrentEntry()->nPrintType, kPageOneSided);

    boxes_.answer = IDOK;
    edit.workingCopy.nPrintType = kPageTwoSided;
    EXPECT_EQ(ChangeColumn(edit, "PerPageListPrintType"), CheckResult::Forbidden);
    edit.workingCopy = *edit.CurrentEntry();
    edit.workingCopy.nStaple = kTwoStaplesLeft;
    EXPECT_EQ(ChangeColumn(edit, "PerPageListStaple"), CheckResult::Forbidden);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("cannot be turned over"), HasSubstr("Turn off the tab"),
                                     HasSubstr("binding on the left")));
}

}  // namespace
}  // namespace orbelis::test
