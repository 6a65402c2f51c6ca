// What a user meets on a page, with the rules that the sample models ship.
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/constraints/rule_index.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"

namespace orbelis::test {
namespace {

using namespace ui;

class SampleRules : public CheckedPage {};

TEST_F(SampleRules, AProhibitedChangeIsRefusedWithItsReasonAndPutBack) {
    settings_.nMediaType = kTransparency;
    const DialogUser user = Open();
    const DocDMode before = settings_;
    EXPECT_TRUE(FindOption(model_->pCapabilities->pDoubleSidesList, "Duplex")->bMarked);
    EXPECT_EQ(GetConstraintChecker(*model_).FindOptionTipText(IDC_T_SIDES, kDuplexTwoSided),
              L"This paper type can be printed on one side only.");

    user.Choose(IDC_T_SIDES, kDuplexTwoSided);
    EXPECT_THAT(Boxes(),
                ElementsAre(AllOf(testing::StartsWith("This setting cannot be used."), HasSubstr("one side only"))));
    EXPECT_EQ(boxes_.lastCaption, L"Setting Not Available");
    EXPECT_EQ(user.Chosen(IDC_T_SIDES), kDuplexOneSided);
    EXPECT_TRUE(AreSame(settings_, before));
    EXPECT_FALSE(sheet_.IsApplyEnabled());

    user.Choose(IDC_T_MEDIA, kPlain);
    user.Choose(IDC_T_SIDES, kDuplexTwoSided);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(+settings_.nDuplex, kDuplexTwoSided);
}

TEST_F(SampleRules, AForcedChangeAsksAndThenAppliesGreysOutAndExplains) {
    settings_.bStaple = 1;
    settings_.nDuplex = kDuplexTwoSided;
    const DialogUser user = Open();
    const DocDMode before = settings_;

    boxes_.answer = IDNO;
    user.Choose(IDC_T_MEDIA, kTransparency);
    EXPECT_THAT(Boxes(), ElementsAre(AllOf(HasSubstr("Do you want to continue?"), HasSubstr("Stapling is turned off"),
                                           HasSubstr("becomes one-sided"), Not(HasSubstr("Punching")))));
    EXPECT_TRUE(AreSame(settings_, before));
    EXPECT_EQ(user.Chosen(IDC_T_MEDIA), kPlain);

    boxes_.answer = IDYES;
    user.Choose(IDC_T_MEDIA, kTransparency);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(user.Chosen(IDC_T_SIDES), kDuplexOneSided);
    EXPECT_FALSE(settings_.bStaple || user.IsChecked(IDC_T_STAPLE) || user.IsEnabled(IDC_T_STAPLE));
    EXPECT_EQ(IconText(IDC_T_STAPLE_STOP),
              "Not available:\r\nThis paper type cannot be stapled. Choose another one on the Basic tab.");
    EXPECT_THAT(user.Text(IDC_HINT_TEXT), HasSubstr(L"Load transparencies"));

    user.Choose(IDC_T_MEDIA, kPlain);
    EXPECT_TRUE(user.IsEnabled(IDC_T_STAPLE));
    EXPECT_EQ(IconText(IDC_T_STAPLE_STOP), "off");
    EXPECT_EQ(user.Text(IDC_HINT_TEXT), L"");
}

TEST_F(SampleRules, SheetsSmallerThanA5AreNeitherStapledNorMadeABooklet) {
    constexpr int kA6 = 70;
    settings_.bStaple = 1;
    const DialogUser user = Open();
    boxes_.answer = IDYES;
    user.Choose(IDC_T_PAPER, kA6);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("cannot hold sheets this small")));
    EXPECT_FALSE(settings_.bStaple || user.IsEnabled(IDC_T_STAPLE));
    EXPECT_THAT(IconText(IDC_T_STAPLE_STOP), HasSubstr("smaller than A5 cannot be stapled"));

    user.Choose(IDC_T_SIDES, kDuplexBooklet);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("cannot be folded")));
    EXPECT_NE(+settings_.nDuplex, kDuplexBooklet);
}

TEST_F(SampleRules, NothingIsAskedWhenASheetOpensOrTheAdministratorSaysSo) {
    SetDeviceOption("OpOutTrayUnit", "DisOpOutTrayUnit");
    settings_.bStaple = settings_.bNup = 1;
    devOption_.DisplayConstMsg = 0;
    const DialogUser user = Open();
    EXPECT_FALSE(settings_.bStaple);
    EXPECT_THAT(IconText(IDC_T_STAPLE_STOP), HasSubstr("needs a finisher"));

    user.Choose(IDC_T_SIDES, kDuplexBooklet);
    EXPECT_FALSE(settings_.bNup || user.IsEnabled(IDC_T_NUP));
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(SampleRules, AFixedSettingIsForcedLockedAndBeyondTheRules) {
    SheetLocal<SheetLists>(sheet_.Context()).fixed = {1, {{"DoubleSides", "Duplex"}}};
    const DialogUser user = Open();
    EXPECT_FALSE(user.IsEnabled(IDC_T_SIDES));
    user.Choose(IDC_T_MEDIA, kTransparency);
    EXPECT_EQ(user.Chosen(IDC_T_SIDES), kDuplexTwoSided);

    // As another printer of the model would have it.
    SheetLocal<SheetLists>(sheet_.Context()).fixed = {};
    Page().Load();
    EXPECT_TRUE(user.IsEnabled(IDC_T_SIDES));
}

TEST_F(SampleRules, ABannerIsToldFromAnOrdinaryCustomSize) {
    settings_.nPaperSize = kPaperUser;
    const DialogUser user = Open();
    EXPECT_TRUE(user.IsEnabled(IDC_T_TRAY));

    settings_.sizInUserDefPaperMM = {2970, 9000};
    Page().Load();
    EXPECT_EQ(user.Chosen(IDC_T_TRAY), kTrayManual);
    EXPECT_THAT(IconText(IDC_T_TRAY_STOP), AllOf(HasSubstr("Banners"), HasSubstr("set for this tray")));
}

class DeviceModelRules : public CheckedPage {
protected:
    DeviceModelRules() : CheckedPage(kDeviceModel) {}
};

TEST_F(DeviceModelRules, ACustomMediaTypeCountsAsItsBase) {
    constexpr int kThick3 = 261;
    devOption_.CustomMediaList[0] = {L"Card", kThick3};
    devOption_.CustomMediaList[1] = {L"Office", kPlain};
    const DialogUser user = Open();
    const struct {
        int mediaType;
        bool staples, twoSided;
    } cases[] = {{1001, false, true}, {1021, false, false}, {1002, true, true}, {1022, true, false}};
    for (const auto& [mediaType, staples, twoSided] : cases) {
        user.Choose(IDC_T_MEDIA, mediaType);
        EXPECT_EQ(user.IsEnabled(IDC_T_STAPLE), staples) << mediaType;
        EXPECT_NE(FindOption(model_->pCapabilities->pDoubleSidesList, "Duplex")->bMarked, twoSided) << mediaType;
    }
}

class EachModel : public testing::WithParamInterface<const wchar_t*>, public CheckedPage {
protected:
    EachModel() : CheckedPage(GetParam()) {}
};

// The engine passes over a rule with a misspelt name without a word.
TEST_P(EachModel, EveryRuleNamesWhatTheModelHas) {
    ConstraintTable table(*model_, {});
    ASSERT_GT(model_->constraints.rules.size(), 50u);
    const auto expectKnown = [&](const RuleTarget& term) {
        const ConstraintFeature* feature = table.Find(term.feature);
        EXPECT_TRUE(feature && (feature->bind || feature->column) &&
                    RateRuleValue(*model_, *feature, term.option).kind != Rating::Kind::Unknown)
            << term.feature << " " << term.option;
    };
    for (const ConstraintRule& rule : model_->constraints.rules) {
        expectKnown(rule.value);
        std::ranges::for_each(rule.conditions, expectKnown);
    }
}

TEST_P(EachModel, DefaultsAndOrdinaryJobsAreLeftAlone) {
    const DialogUser user = Open();
    EXPECT_TRUE(AreSame(settings_, model_->DocDModeDefault));

    settings_.bWmk = settings_.bFrontCover = settings_.bBinding = settings_.bStopBlankPaper = settings_.bPrintBlack = 1;
    user.Click(IDC_T_NUP);
    user.Choose(IDC_T_NUP_KIND, kNupPoster2x2);
    user.Choose(IDC_T_NUP_KIND, kNup4);
    user.Choose(IDC_T_SIDES, kDuplexTwoSided);
    user.Click(IDC_T_STAPLE);
    user.Click(IDC_T_STAPLE);
    user.Click(IDC_T_NUP);
    user.Choose(IDC_T_SIDES, kDuplexBooklet);
    const DocDMode booklet = settings_;
    Page().Load();
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_TRUE(AreSame(settings_, booklet) && settings_.nDuplex == kDuplexBooklet && settings_.bWmk);
}

INSTANTIATE_TEST_SUITE_P(Samples, EachModel, testing::Values(kDriverModel, kDeviceModel));

}  // namespace
}  // namespace orbelis::test
