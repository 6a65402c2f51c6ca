// The checks that are built in.
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;

constexpr int kOneStapleLeft = 3;
constexpr int kTwoStaplesLeft = 5;
constexpr int kTwoStaplesRight = 6;
constexpr int kTwoStaplesTop = 7;

class FixedChecks : public CheckedPage {
protected:
    // A reference into the sheet's context, so an assignment in a test reaches the environment
    // that the checks read. It is bound after the base class has built sheet_.
    HostEnvironment& host_ = GetHostEnvironment(sheet_.Context());
};

// Goes through the three outcomes in turn. With binding on the left, position 6 is refused and the
// choice stays at 3. Position 5 is accepted, and moving the binding to the top asks first, then
// turns 5 into 7. With stapling off, the position still follows the binding, but nobody is asked.
TEST_F(FixedChecks, StaplesMustSuitTheBindingPositionAndFollowIt) {
    settings_.nBinding = kBindingLeft;
    settings_.bStaple = 1;
    const DialogUser user = Open();
    user.Choose(IDC_T_STAPLE_POSITION, kTwoStaplesRight);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("need binding on the right")));
    EXPECT_EQ(user.Chosen(IDC_T_STAPLE_POSITION), kOneStapleLeft);

    user.Choose(IDC_T_STAPLE_POSITION, kTwoStaplesLeft);
    boxes_.answer = IDYES;
    user.Choose(IDC_T_BINDING, kBindingTop);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("move to the top edge")));
    EXPECT_EQ(user.Chosen(IDC_T_STAPLE_POSITION), kTwoStaplesTop);

    // Switches stapling off. The next change of the binding takes the position from 7 to 6 without
    // a box.
    user.Click(IDC_T_STAPLE);
    user.Choose(IDC_T_BINDING, kBindingRight);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(user.Chosen(IDC_T_STAPLE_POSITION), kTwoStaplesRight);
}

// Builds a rule of a single condition. The postfix list refers to that condition by its index 0
// and then ends. Feature and option are given twice because the rule holds the pair in two places.
ConstraintRule Prohibiting(std::string_view feature, std::string_view option, RuleCondition condition,
                           RuleAction action) {
    return {RuleGroup::Prohibition,
            {std::move(condition)},
            {0, kPostfixEnd},
            {std::string(feature), std::string(option)},
            {std::string(feature), std::string(option)},
            {action}};
}

TEST_F(FixedChecks, TheirRefusalAlsoGivesWhatTheRulesSayAgainstTheValue) {
    settings_.nBinding = kBindingLeft;
    settings_.bStaple = 1;
    // Rules name an option by its keyword while the settings hold its number, so 6 has to be
    // translated first.
    const std::string right = FindOptionByValue(model_->pCapabilities->pStapleList, kTwoStaplesRight)->szKeyword;
    model_->constraints.rules = {Prohibiting("Staple_op", right, {{"Staple_op", right}, RuleComparison::Equal},
                                             {RuleActionCode::RefuseMessage, 72})};
    const DialogUser user = Open();
    // The page greys it out for the binding; no rule has forbidden it so far.
    FindOptionByValue(model_->pCapabilities->pStapleList, kTwoStaplesRight)->bMarked = false;
    user.Choose(IDC_T_STAPLE_POSITION, kTwoStaplesRight);
    // One element with AllOf means a single box that holds both reasons, not two boxes in a row.
    EXPECT_THAT(Boxes(), ElementsAre(AllOf(HasSubstr("need binding on the right"), HasSubstr("Set Zoom to Auto"))));
    // The unary plus hands the macro a promoted copy of the number, which works even where a
    // reference to the field could not be bound.
    EXPECT_EQ(+settings_.nStapleMode, kOneStapleLeft);
}

// Two rules mark two values of one control, 4up with a message and 6up with an icon. Choosing 6up
// is refused with a box, but the message of the 4up rule must not turn up in it. Once the 6up rule
// is gone the same choice passes in silence, although the 4up rule still holds.
TEST_F(FixedChecks, AMarkedValueIsRefusedWhileAnyRuleOfItsControlHolds) {
    settings_.bNup = 1;
    settings_.nNup = kNup2;
    // True from one copy upwards, so the rule holds without any preparation.
    const RuleCondition always{{"Copies", "0"}, RuleComparison::Greater};
    model_->constraints.rules = {Prohibiting("Nup_op", "4up", always, {RuleActionCode::RefuseMessage, 72}),
                                 Prohibiting("Nup_op", "6up", always, {RuleActionCode::StopIcon, 4})};
    const DialogUser user = Open();
    user.Choose(IDC_T_NUP_KIND, kNup6);
    EXPECT_THAT(Boxes(), ElementsAre(Not(HasSubstr("Set Zoom to Auto"))));
    EXPECT_EQ(+settings_.nNup, kNup2);

    // The rules were indexed when the page opened. The shorter list counts only after the old
    // checker has been dropped, a new one installed and the page loaded again to renew the marks.
    model_->constraints.rules.pop_back();
    SetConstraintChecker(*model_, nullptr);
    Install();
    Page().Load();
    user.Choose(IDC_T_NUP_KIND, kNup6);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(+settings_.nNup, kNup6);
}

// The same choice that is refused in the first test goes through once the model has bBindingEdge
// set.
TEST_F(FixedChecks, StaplesNeedNotSuitEdgesThatAreNamedByTheirLength) {
    model_->pCapabilities->bBindingEdge = true;
    settings_.nBinding = kBindingLeft;
    settings_.bStaple = 1;
    Open().Choose(IDC_T_STAPLE_POSITION, kTwoStaplesRight);
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_EQ(+settings_.nStapleMode, kTwoStaplesRight);
}

TEST_F(FixedChecks, BookletsAndPostersNeedASpooledJobAndAutomaticZoom) {
    const TestPrinter printer;
    sheet_.params.hPrinter = printer.Handle();
    settings_.bNup = 1;
    const DialogUser user = Open();
    for (const bool rawOnly : {true, false}) {
        printer.SetRawOnly(rawOnly);
        // Leaves exactly one obstacle in each round: a raw-only printer with automatic zoom, then
        // a spooling printer with manual zoom. The booklet and the poster are both refused, hence
        // the same reason twice.
        settings_.bScaleAuto = rawOnly;
        Page().Load();
        EXPECT_TRUE(FindOption(model_->options["NupOptionsNT4"], "3x3")->bMarked);
        user.Choose(IDC_T_SIDES, kDuplexBooklet);
        user.Choose(IDC_T_NUP_KIND, kNupPoster3x3);
        const auto reason = HasSubstr(rawOnly ? "only raw data" : "Set Zoom to Auto");
        EXPECT_THAT(Boxes(), ElementsAre(reason, reason));
    }

    // The loop ends with a spooling printer and manual zoom, so this click removes the last
    // obstacle and the poster is accepted without a box. Going back to manual zoom then switches
    // the poster off, and switching N-up on again falls back to 2 in 1.
    user.Click(IDC_T_ZOOM_AUTO);
    user.Choose(IDC_T_NUP_KIND, kNupPoster3x3);
    boxes_.answer = IDYES;
    user.Click(IDC_T_ZOOM_MANUAL);
    EXPECT_FALSE(user.IsChecked(IDC_T_NUP));
    user.Click(IDC_T_NUP);
    EXPECT_EQ(user.Chosen(IDC_T_NUP_KIND), kNup2);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("Poster printing is turned off"), HasSubstr("becomes 2 in 1")));
}

// Both obstacles of the loop above at once. They come in one box, not one after the other.
TEST_F(FixedChecks, ABookletForARawOnlyPrinterIsRefusedForItsZoomToo) {
    const TestPrinter printer;
    sheet_.params.hPrinter = printer.Handle();
    printer.SetRawOnly(true);
    settings_.bScaleAuto = 0;
    const DialogUser user = Open();
    user.Choose(IDC_T_SIDES, kDuplexBooklet);
    EXPECT_THAT(Boxes(), ElementsAre(AllOf(HasSubstr("only raw data"), HasSubstr("Set Zoom to Auto"))));
    EXPECT_NE(+settings_.nDuplex, kDuplexBooklet);
}

TEST_F(FixedChecks, AnOriginalTooLargeForAnyPaperIsReduced) {
    ModelCapabilities& model = *model_->pCapabilities;
    model.bUseLargeCustomPaper = true;
    model.nUserLargePaper_WidthMin = model.nUserLargePaper_LengthMin = 4000;
    model.nUserLargePaper_WidthMax = model.nUserLargePaper_LengthMax = 9000;
    model.nUserPaperMaxWidth = 9000;
    // Both sides lie between the limits of 4000 and 9000 set above, so the size itself is allowed
    // and the question is about the output paper. A yes sets that to the model's default paper.
    settings_.sizInUserDefPaperMM = {5940, 8410};
    boxes_.answer = IDYES;
    Open().Choose(IDC_T_PAPER, kPaperUser);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("reduced to the default paper")));
    EXPECT_EQ(+settings_.nOutPaperSize, +model_->DocDModeDefault.nPaperSize);
    EXPECT_TRUE(FindOption(model.pOutPaperSizeList, "UsePaperSize")->bMarked);
}

TEST_F(FixedChecks, WhatAJobRenderedOnTheServerCannotHaveIsDroppedInSilence) {
    model_->pCapabilities->nOverlay_DlgType = kSoftAndPrinter2Overlay;
    host_ = {.vista = false, .connection = true, .ownBlock = true, .splwow = true};
    Open();
    for (const bool hosted : {false, true}) {
        devOption_.EMFSpool = hosted;
        // Both settings are written again before each load. In the first round they survive it, so
        // their loss in the second is due to EMFSpool alone.
        settings_.CoverMFP.bUsePerPageSet = 1;
        settings_.nOverlay_Switch_op = kOverlayModePrint;
        Page().Load();
        EXPECT_EQ(+settings_.CoverMFP.bUsePerPageSet, !hosted);
        EXPECT_EQ(+settings_.nOverlay_Switch_op, hosted ? kOverlayModeNone : kOverlayModePrint);
    }
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(FixedChecks, AFormOfThisComputerIsRefusedWithEveryReasonAgainstIt) {
    model_->pCapabilities->nOverlay_DlgType = kSoftAndPrinter2Overlay;
    // Unlike in the test before, vista is true and the value is chosen by the user instead of
    // being found at loading. That brings a refusal with a box, and the watermark adds a second
    // reason to it.
    host_ = {.vista = true, .connection = true, .ownBlock = true, .splwow = true};
    devOption_.EMFSpool = 1;
    settings_.bWmk = 1;
    const DialogUser user = Open();
    user.Choose(IDC_T_OVERLAY_MODE, kOverlayModePrint);
    EXPECT_THAT(Boxes(), ElementsAre(AllOf(HasSubstr("stays on this computer"), HasSubstr("with a watermark"))));
    EXPECT_EQ(+settings_.nOverlay_Switch_op, kOverlayModeNone);
}

TEST_F(FixedChecks, SingleSignOnNeedsANewDeviceAndAServer) {
    // Only the other model has the option, and neither a version.
    DeviceOptionList& options = *model_->pDeviceOptions;
    // The old count becomes the index of the new option. This fits only while the count and the
    // model's list are equally long, so both grow together here.
    const size_t index = devOption_.OptionCount++;
    options.push_back({{"DevSingleSignOn"}, {{"DevSSO_Dis", 0}, {"DevSSO_Ena", 1}}});
    FindOption(options, "OpMachine")->pValues.push_back({"OpMachine2", 1, L"Newer Machine"});
    model_->pCapabilities->pMachineInfoList.push_back({"OpMachine2", {{"OAPIVersion", "VERSION_6_0"}}});
    Open();
    // Writes the value anew before each pass, so that a try does not depend on what the refusal
    // before it has left behind.
    const auto switchOn = [&] {
        SetDeviceOption("DevSingleSignOn", "DevSSO_Ena");
        return RunConstraints(window_, 1081, index);
    };
    // One obstacle falls at a time. The first try fails for the machine, the second for the
    // missing server, and the third completes. The two boxes expected at the end belong to the
    // first two tries.
    EXPECT_EQ(switchOn(), CheckResult::Forbidden);
    SetDeviceOption("OpMachine", "OpMachine2");
    EXPECT_EQ(switchOn(), CheckResult::Forbidden);
    SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_GeneralSV");
    EXPECT_EQ(switchOn(), CheckResult::Completed);
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("available on: Newer Machine"), HasSubstr("needs a server")));
}

}  // namespace
}  // namespace orbelis::test
