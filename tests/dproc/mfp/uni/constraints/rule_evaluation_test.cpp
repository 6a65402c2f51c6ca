// How rules are read, shown with rules that the samples have no use for and with damaged ones.
#include <random>

#include "common/exports/ui_dialog_exports.h"
#include "dproc/mfp/uni/constraints/rule_index.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "resources/dialog_ids.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"

namespace orbelis::test {
namespace {

using namespace ui;
using enum RuleComparison;

const RuleCondition kAlways{{"Copies", "0"}, Greater};
const RuleCondition kNever{{"Copies", "0"}, Less};

ConstraintRule Forcing(RuleTarget value, std::vector<RuleCondition> conditions,
                       std::vector<uint32_t> postfix = {0, kPostfixEnd}) {
    return {RuleGroup::ForcedChange, conditions, postfix,
            {value.feature, ""},     value,      {{RuleActionCode::SetControlState}}};
}

class Rules : public CheckedPage {
protected:
    explicit Rules(const wchar_t* modelName = kDriverModel) : CheckedPage(modelName) {}

    void Apply(std::vector<ConstraintRule> rules) {
        SetConstraintChecker(*model_, nullptr);
        model_->constraints.rules = std::move(rules);
        Install();
        Page().Load();
    }

    bool Fires(std::vector<RuleCondition> conditions, std::vector<uint32_t> postfix = {0, kPostfixEnd}) {
        settings_.bRotate180 = 0;
        Apply({Forcing({"Rotate180", "Rotate180ON"}, conditions, postfix)});
        return settings_.bRotate180;
    }

    DialogUser user_ = Open();
};

TEST_F(Rules, ConditionsCompareTheFieldThatTheFeatureHasNow) {
    settings_.nCopies = 5;
    settings_.ColorAdjustPRT.nContrast = -1;
    settings_.nBindingUp = 20;
    settings_.nBindingUp_Inch = 79;
    settings_.byBindingUnit = kUnitInch;
    settings_.ColorAdjustMFP.nMatchSettings = kAdjustEachObject;
    settings_.ColorAdjustMFP.nMatchType = kObjectPhoto;
    settings_.ColorAdjustMFP.EachPhoto.Match.nBrightness = 3;
    settings_.PTInfoEach[1].nPaperType2 = kTransparency;
    const std::pair<RuleCondition, bool> cases[] = {
        {{{"Copies", "5"}, Equal}, true},
        {{{"Copies", "5"}, Less}, false},
        {{{"Copies", "5"}, EqualOrLess}, true},
        {{{"Copies", "6"}, GreaterOrEqual}, false},
        {{{"Copies", "5"}, RuleComparison{1007}}, false},
        {{{"Copies", "none"}, NotEqual}, true},  // a number field reads any text as a number, this one as 0
        {{{"Contrast", "-1"}, Equal}, true},
        {{{"BindShift_Front", "79"}, Equal}, true},
        {{{"ColAdj_Brightness", "3"}, Equal}, true},
        {{{"MediaType_Tray2", "OHP"}, Equal}, true},
        {{{"DoubleSides", "simplex"}, Equal}, true},
        {{{"DoubleSides", ""}, NotEqual}, true},
        {{{"DoubleSides", "Triplex"}, NotEqual}, false},
        {{{"PaperSize", "DefaultPaper"}, Equal}, true},
        {{{"SelectColor_RB", "Grayscale"}, NotEqual}, false},  // this model chooses from a list
        {{{"", ""}, NotEqual}, false},
    };
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(Fires({condition}), holds) << condition.feature << " " << condition.option;
    }
}

class EdgeLengthRules : public Rules {
protected:
    EdgeLengthRules() : Rules(kDeviceModel) {}
};

// A model that names its binding edges by their length offers those of portrait sheets or of landscape ones, and rules
// speak of whichever list the sheet offers, or of the edge whatever the sheet; the positions of other models are not
// among them.
TEST_F(EdgeLengthRules, ARuleSpeaksOfTheBindingEdgeByTheNameThatTheSheetGivesIt) {
    ASSERT_TRUE(model_->pCapabilities->bBindingEdge);
    const struct {
        int orientation;
        int edge;
        RuleCondition otherEdge;
        RuleCondition anySheet;
    } cases[] = {
        {kOrientationPortrait,
         kBindingLongEdgeRight,
         {{"BindingEdge_PRN_Landscape", "LongEdgeTop"}, NotEqual},
         {{"BindingEdge_PS", "LongEdgeRight"}, Equal}},
        {kOrientationLandscape,
         kBindingLongEdgeBottom,
         {{"BindingEdge_PRN_Portrait", "LongEdgeLeft"}, NotEqual},
         {{"BindingEdge_PS", "LongEdgeBottom"}, Equal}},
    };
    for (const auto& [orientation, edge, otherEdge, anySheet] : cases) {
        settings_.nOrientation = orientation;
        settings_.nBinding = kBindingShortEdgeTop;
        Apply({Forcing({"BindingEdge_PRN_Portrait", "LongEdgeRight"}, {kAlways}),
               Forcing({"BindingEdge_PRN_Landscape", "LongEdgeBottom"}, {kAlways}),
               Forcing({"BindingEdge_MFP", "RightBinding"}, {kAlways})});
        EXPECT_EQ(+settings_.nBinding, edge) << orientation;
        EXPECT_FALSE(Fires({otherEdge})) << orientation;
        EXPECT_TRUE(Fires({anySheet})) << orientation;
        EXPECT_FALSE(Fires({{{"BindingEdge_MFP", "LeftBinding"}, NotEqual}})) << orientation;
    }
}

TEST_F(Rules, OnlyAModelThatNamesItsBindingEdgesByTheirLengthHasTheEdgeOfAnySheet) {
    ASSERT_FALSE(model_->pCapabilities->bBindingEdge);
    EXPECT_FALSE(Fires({{{"BindingEdge_PS", "LeftBinding"}, NotEqual}}));
    EXPECT_TRUE(Fires({{{"BindingEdge_MFP", "RightBinding"}, NotEqual}}));
}

TEST_F(Rules, AMalformedExpressionIsFalse) {
    std::vector<uint32_t> tooDeep(81, 0);
    tooDeep.push_back(kPostfixEnd);
    const std::pair<std::vector<uint32_t>, bool> cases[] = {
        {{0, 1, kPostfixAnd, 0, kPostfixOr, kPostfixEnd}, true},
        {{0, 1, kPostfixAnd, kPostfixEnd}, false},
        {{0}, false},
        {{kPostfixEnd}, false},
        {{0, kPostfixOr, kPostfixEnd}, false},
        {{2, kPostfixEnd}, false},
        {{0xFFFFFFFF, kPostfixEnd}, false},
        {tooDeep, false},
    };
    for (const auto& [postfix, holds] : cases) EXPECT_EQ(Fires({kAlways, kNever}, postfix), holds) << postfix.size();
}

TEST_F(Rules, TheLastRuleDecidesAndTouchesItsOwnFieldOnly) {
    settings_.bUserAuthSet = 1;
    Apply({Forcing({"Copies", "7"}, {kAlways}), Forcing({"Copies", "9"}, {kAlways}),
           Forcing({"Nup", "NupON"}, {kAlways}), Forcing({"Nup", "NupOFF"}, {kAlways}),
           Forcing({"Brightness", "-1"}, {kAlways}), Forcing({"PrintPreview", "PrintPreviewON"}, {kAlways})});
    EXPECT_EQ(user_.Text(IDC_T_COPIES), L"9");
    EXPECT_FALSE(settings_.bNup);
    EXPECT_EQ(+settings_.ColorAdjustPRT.nBrightness, -1);
    EXPECT_TRUE(settings_.bPrintPreview && settings_.bUserAuthSet);
}

TEST_F(Rules, TheQuestionGivesEachReasonOnceAndNoneForAValueThatIsThereAlready) {
    constexpr int kSameReason = 901, kNoChange = 902;
    model_->texts.ChgMessageStr.Set(kSameReason, L"Both follow.");
    model_->texts.ChgMessageStr.Set(kNoChange, L"Nothing changes.");
    const auto giving = [](RuleTarget value, int reason) {
        ConstraintRule rule = Forcing(std::move(value), {{{"Copies", "3"}, Equal}});
        rule.actions.push_back({RuleActionCode::ChangeMessage, reason});
        return rule;
    };
    Apply({giving({"Nup", "NupON"}, kSameReason), giving({"Rotate180", "Rotate180ON"}, kSameReason),
           giving({"Copies", "3"}, kNoChange)});
    boxes_.answer = IDYES;
    user_.Type(IDC_T_COPIES, L"3");
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find("Both follow."), boxes[0].rfind("Both follow."));
    EXPECT_THAT(boxes[0], AllOf(HasSubstr("Both follow."), Not(HasSubstr("Nothing changes."))));
    EXPECT_TRUE(settings_.bNup && settings_.bRotate180);
}

TEST_F(Rules, AnOptionStaysProhibitedWhileAnyRuleForbidsIt) {
    const auto forbidding = [](std::string_view option, RuleCondition condition) {
        return ConstraintRule{RuleGroup::Prohibition,
                              {condition},
                              {0, kPostfixEnd},
                              {"Nup_op", std::string(option)},
                              {"Nup_op", std::string(option)},
                              {{RuleActionCode::RefuseMessage, 1}}};
    };
    const auto& options = model_->options["NupOptionsNT4"];
    Apply({forbidding("2x2", kAlways), forbidding("2x2", kNever), forbidding("3x3", kNever), forbidding("4x4", kNever),
           forbidding("4x4", kAlways)});
    EXPECT_TRUE(FindOption(options, "2x2")->bMarked && FindOption(options, "4x4")->bMarked);
    EXPECT_FALSE(FindOption(options, "3x3")->bMarked);
}

TEST_F(Rules, AChangeFiresOnlyTheRulesThatAskAboutIt) {
    Apply({Forcing({"Rotate180", "Rotate180ON"}, {kAlways})});
    settings_.bRotate180 = 0;
    user_.Click(IDC_T_NUP);
    EXPECT_FALSE(settings_.bRotate180);
    user_.Type(IDC_T_COPIES, L"2");
    EXPECT_TRUE(settings_.bRotate180);
}

TEST_F(Rules, ARuleAboutOneRadioButtonDisablesThatOneChosenOrNot) {
    ConstraintRule rule =
        Forcing({"Zoom", "ZoomAuto"}, {kAlways, {{"Zoom", "ZoomManual"}, Equal}}, {0, 1, kPostfixAnd, kPostfixEnd});
    rule.target.option = "ZoomManual";
    Apply({rule});
    EXPECT_TRUE(user_.IsEnabled(IDC_T_ZOOM_AUTO));
    EXPECT_FALSE(user_.IsEnabled(IDC_T_ZOOM_MANUAL));
}

TEST_F(Rules, AStopIconSharedByTwoControlsStaysOnWhileARuleHoldsForEither) {
    const auto explaining = [](std::string_view feature, std::string_view value, RuleCondition condition) {
        ConstraintRule rule = Forcing({std::string(feature), std::string(value)}, {condition});
        rule.actions.push_back({RuleActionCode::StopIcon, 4});
        return rule;
    };
    Apply({explaining("Staple", "StapleOFF", kAlways), explaining("Staple_op", "", kNever)});
    EXPECT_THAT(IconText(IDC_T_STAPLE_STOP), HasSubstr("The list is full"));
}

TEST_F(Rules, RegisteredPapersAreJudgedByTheirOwnSize) {
    PaperSizeList& papers = SheetLocal<SheetPaperLists>(sheet_.Context()).papers;
    papers = {{{"", kPaperFirstCustom}, 1000, 1500}, {{"", kPaperFirstCustom + 1}, 2970, 9000}};
    settings_.nPaperSize = kPaperFirstCustom;
    const RuleCondition narrow{{"UserPaper_Width", "1200"}, Less};
    EXPECT_FALSE(Fires({narrow}));
    sheet_.block.state.registeredPaperMode = true;
    EXPECT_TRUE(Fires({narrow}));
    EXPECT_TRUE(Fires({{{"PaperSize", "UserPaper"}, Equal}}));

    ConstraintRule noBanners = Forcing({"PaperSize", "UserLongLengthPaper"}, {kAlways});
    noBanners.group = RuleGroup::Prohibition;
    Apply({noBanners});
    EXPECT_TRUE(!papers[0].bMarked && papers[1].bMarked);
}

TEST_F(Rules, AUserPaperConditionHonoursItsComparison) {
    const RuleCondition isUser{{"PaperSize", "UserPaper"}, Equal};
    const RuleCondition isNotUser{{"PaperSize", "UserPaper"}, NotEqual};
    settings_.nPaperSize = kPaperUser;
    settings_.sizInUserDefPaperMM = {2100, 2970};
    EXPECT_TRUE(Fires({isUser}));
    EXPECT_FALSE(Fires({isNotUser}));
    EXPECT_FALSE(Fires({{{"PaperSize", "UserPaper"}, Less}}));
    settings_.nPaperSize = kPaperA4;
    EXPECT_FALSE(Fires({isUser}));
    EXPECT_TRUE(Fires({isNotUser}));
}

// A group is one run of rows in file order; a later run of a group takes the place of an earlier one, and a row of no
// group ends the rule base.
TEST_F(Rules, GroupsAreTheRunsOfTheirRows) {
    using enum RuleGroup;
    const struct {
        std::vector<RuleGroup> rows;
        std::map<RuleGroup, std::vector<size_t>> groups;
    } cases[] = {
        {{ForcedChange, ForcedChange, Prohibition, PerPage},
         {{ForcedChange, {0, 1}}, {Prohibition, {2}}, {PerPage, {3}}}},
        {{ForcedChange, RuleGroup{1019}, Prohibition}, {{ForcedChange, {0}}}},
        {{ForcedChange, Prohibition, ForcedChange, ForcedChange}, {{ForcedChange, {2, 3}}, {Prohibition, {1}}}},
    };
    ConstraintTable table(*model_, {});
    for (const auto& [rows, groups] : cases) {
        std::vector<ConstraintRule> rules;
        for (const RuleGroup group : rows) rules.push_back({.group = group});
        model_->constraints.rules = rules;
        const RuleIndex index(*model_, table);
        for (const RuleGroup group : {ForcedChange, Prohibition, PageHint, PerPage}) {
            std::vector<size_t> found;
            for (const IndexedRule& rule : index[group])
                found.push_back(rule.source - model_->constraints.rules.data());
            const auto expected = groups.find(group);
            EXPECT_EQ(found, expected == groups.end() ? std::vector<size_t>() : expected->second)
                << static_cast<uint32_t>(group);
        }
    }
}

TEST_F(Rules, ScrambledRulesDoNoHarm) {
    const std::vector<ConstraintRule> sound = model_->constraints.rules;
    std::mt19937 random(9);
    const auto anyRule = [&]() -> const ConstraintRule& { return sound[random() % sound.size()]; };
    boxes_.answer = IDYES;
    for (int round = 0; round < 10; ++round) {
        std::vector<ConstraintRule> rules = sound;
        for (ConstraintRule& rule : rules) {
            switch (random() % 6) {
                case 0: rule.postfix = anyRule().postfix; break;
                case 1: rule.conditions.resize(random() % 3); break;
                case 2: rule.target = anyRule().target; break;
                case 3: rule.value = anyRule().conditions.front(); break;
                case 4:
                    rule.actions.push_back({RuleActionCode{1027 + random() % 7}, static_cast<int32_t>(random())});
                    break;
            }
        }
        Apply(rules);
        EXPECT_EQ(Page().Check(0), CheckResult::Completed);
    }
    EXPECT_THAT(Boxes(), IsEmpty());
}

INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

class ForeignWindow : public CheckedPage {
protected:
    /// The page's template without the frame behind it, as the device library would open one.
    DialogUser OpenWith(const PageContext* context) {
        Install();
        dialog_ = UniqueWindow(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_LAYOUT),
                                                  parent_.Get(), IgnoreMessages, 0));
        window_ = dialog_.Get();
        SetWindowLongPtrW(window_, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
        return DialogUser(window_);
    }

    UniqueWindow parent_{CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr)};
    UniqueWindow dialog_;
};

TEST_F(ForeignWindow, IsShownWhatWasForced) {
    settings_.nMediaType = kTransparency;
    settings_.nDuplex = kDuplexTwoSided;
    settings_.bStaple = 1;
    const DialogUser user = OpenWith(sheet_.Context());
    CheckDlgButton(window_, IDC_T_STAPLE, BST_CHECKED);
    for (const OptionRecord& option : model_->pCapabilities->pDoubleSidesList) {
        const LRESULT index = SendDlgItemMessageW(window_, IDC_T_SIDES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
        SendDlgItemMessageW(window_, IDC_T_SIDES, CB_SETITEMDATA, index, reinterpret_cast<LPARAM>(&option));
    }
    EXPECT_EQ(DoConstraints(1, window_, nullptr, 0, -1, 0), 0);
    EXPECT_EQ(DoConstraints(0, window_, nullptr, 0, -1, 0), 199);
    EXPECT_EQ(user.Chosen(IDC_T_SIDES), kDuplexOneSided);
    EXPECT_FALSE(user.IsChecked(IDC_T_STAPLE) || user.IsEnabled(IDC_T_STAPLE));
    EXPECT_THAT(IconText(IDC_T_STAPLE_STOP), HasSubstr("cannot be stapled"));

    settings_.nDuplex = kDuplexTwoSided;
    EXPECT_EQ(DoConstraints(0, window_, nullptr, IDC_T_SIDES, -1, 0), 101);
    SetWindowLongPtrW(window_, DWLP_USER, 0);
    EXPECT_EQ(DoConstraints(0, window_, nullptr, 0, -1, 0), 0);
}

TEST_F(ForeignWindow, IsShownTheSidesByTheirValuesAndToldOfForcedNumbers) {
    settings_.nMediaType = kTransparency;
    settings_.nDuplex = kDuplexTwoSided;
    settings_.bStaple = 1;
    std::vector<ConstraintRule>& rules = model_->constraints.rules;
    ASSERT_EQ(rules.front().group, RuleGroup::ForcedChange);
    rules.insert(rules.begin(), Forcing({"Copies", "7"}, {kAlways}));
    const DialogUser user = OpenWith(sheet_.Context());
    for (const OptionRecord& option : model_->pCapabilities->pDoubleSidesList) {
        const LRESULT index = SendDlgItemMessageW(window_, IDC_T_SIDES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
        SendDlgItemMessageW(window_, IDC_T_SIDES, CB_SETITEMDATA, index, option.nValue);
    }
    EXPECT_EQ(DoConstraints(0, window_, nullptr, 0, -1, 0), 199);
    EXPECT_EQ(+settings_.nDuplex, kDuplexOneSided);
    const LRESULT chosen = SendDlgItemMessageW(window_, IDC_T_SIDES, CB_GETCURSEL, 0, 0);
    EXPECT_EQ(SendDlgItemMessageW(window_, IDC_T_SIDES, CB_GETITEMDATA, chosen, 0), kDuplexOneSided);
    EXPECT_EQ(user.Text(IDC_T_COPIES), L"7");
    EXPECT_TRUE(GetSheetState(sheet_.Context())->numberEditForced);
}

TEST_F(ForeignWindow, OnThePrinterSheetOnlyPrinterSettingsChange) {
    const RuleCondition noFinisher{{"OpOutTrayUnit", "DisOpOutTrayUnit"}, Equal};
    model_->constraints.rules = {Forcing({"OpPunchKit", "DisOpPunchKit"}, {noFinisher}),
                                 Forcing({"Staple", "StapleOFF"}, {noFinisher})};
    SetDeviceOption("OpOutTrayUnit", "DisOpOutTrayUnit");
    const auto block = std::make_unique<PrinterBlock>(sheet_.block);
    block->devOption = devOption_;
    block->settings = settings_;
    block->settings.bStaple = 1;
    PageContext context{};
    context.lParam = PageParam(*block);
    OpenWith(&context);

    const DeviceOptionList& options = *model_->pDeviceOptions;
    EXPECT_EQ(DoConstraints(0, window_, nullptr, 1081, FindDeviceOption(options, "OpOutTrayUnit").value(), 0), 199);
    EXPECT_TRUE(IsDeviceOptionValue(block->devOption, options, "OpPunchKit", "DisOpPunchKit"));
    EXPECT_TRUE(block->settings.bStaple);
}

}  // namespace
}  // namespace orbelis::test
