// The compiled sample models, as the UI procedure library loads them.

#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

constexpr wchar_t kOfficeModel[] = L"ORBELISTarvosC450";
constexpr wchar_t kDepartmentModel[] = L"ORBELISTarvosC650";

// The registry is set up once for the suite and shared by its tests, and Attach moves the current
// model that they read. A test therefore attaches the model it needs before it looks at anything,
// and does not count on what an earlier test left attached.
class SampleModels : public testing::Test {
protected:
    static void SetUpTestSuite() { InitModelRegistry(DistPath(L""), {.kind = LibraryKind::UserInterface}); }
    static void TearDownTestSuite() { FreeModelRegistry(); }

    static ModelContext& Attach(std::wstring_view hardwareId) {
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        // After a failure the caller still gets whatever model is current.
        EXPECT_TRUE(AttachModelByName(hardwareId));
        return CurrentModel();
    }
};

TEST_F(SampleModels, TakeOppositeSidesOfEachChoice) {
    // The last name belongs to neither sample model, yet it must attach and show the same values
    // as the office model.
    for (const auto& [hardwareId, inDriver] :
         {std::pair{kOfficeModel, true}, {kDepartmentModel, false}, {L"ORBELISUnheardOf", true}}) {
        const ModelContext& model = Attach(hardwareId);
        const ModelCapabilities& offers = *model.pCapabilities;
        // The binding edge goes in negated because it is the one capability here that the
        // department model has and the office model lacks. For the department model it is true, so
        // its entry is false like the other six, and a single expected value serves the whole
        // vector.
        EXPECT_THAT(
            (std::vector<bool>{offers.bBookletPrint, offers.bFCoverPrint, offers.bBCoverPrint, offers.bImageShiftPrint,
                               offers.bPrintWithBlack, !offers.bBindingEdge, offers.bCopyProtectDlgByDriver}),
            testing::Each(inDriver));
        EXPECT_EQ(static_cast<int>(model.cipher.dwEncryption), inDriver ? 2 : 1);
        EXPECT_EQ(offers.nPrintRatePPM, inDriver ? 45 : 65);
        EXPECT_EQ(model.szMakerName, L"ORBELIS");
    }
}

TEST_F(SampleModels, OfferNamedChoicesThatIncludeTheDefault) {
    for (const wchar_t* hardwareId : {kOfficeModel, kDepartmentModel}) {
        ModelContext& model = Attach(hardwareId);
        ModelCapabilities& offers = *model.pCapabilities;
        const DocDMode& defaults = model.DocDModeDefault;
        // Pairs a list with the default that must be found in it. Some lists are members of the
        // capabilities, others are looked up in the options by table name. The last one depends on
        // the model: with bBindingEdge set, as in the department model, the default is sought in
        // the portrait edge table, otherwise in the binding positions.
        const std::pair<OptionList, int> lists[] = {
            {offers.pPaperSizeList, defaults.nPaperSize},
            {offers.pOutPaperSizeList, defaults.nOutPaperSize},
            {offers.pMediaTypeList, defaults.nMediaType},
            {offers.pInTrayList, defaults.nDefaultSource},
            {offers.pOutputTrayList, defaults.nOutBin},
            {offers.pOutputMethodList, defaults.nOutputMethod},
            {offers.pDoubleSidesList, defaults.nDuplex},
            {offers.pCombinationList, defaults.nLayoutMode},
            {offers.pStapleList, defaults.nStapleMode},
            {offers.pHolePunchList, defaults.nPunchNum},
            {offers.pFoldingList, defaults.nFoldingMode},
            {offers.pFCoverTrayList, defaults.nFrontCoverTray},
            {offers.pBCoverTrayList, defaults.nBackCoverTray},
            {offers.pOHPIntTrayList, defaults.nOHPTray},
            {offers.pOHP_InterleaveList, defaults.nOHPMode},
            {offers.pSelectColorList, defaults.nColorMode},
            {offers.pTwoColorsList, defaults.nSelectTwoColors},
            {offers.pResolutionList, defaults.byResolution},
            {offers.pPerPageListPaperSrcList, model.nPerPageListPaperSrcDefault},
            {offers.pPerPageListPrintTypeList, model.nPerPageListPrintTypeDefault},
            {offers.pPerPageListStapleList, model.nPerPageListStapleDefault},
            {model.options["Nup_op"], defaults.nNup},
            {model.options["NupStyle"], defaults.nPageLayout},
            {model.options["ColorSetting"], defaults.nColorMatch},
            {model.options["PrintWithBlack_op"], defaults.nPrintBlack},
            {model.options["WM_Style"], defaults.WmkInfo.nStyle},
            {model.options[offers.bBindingEdge ? TableName("BindingEdgePortraitOptions")
                                               : TableName("BindingPositionOptions")],
             defaults.nBinding},
        };
        for (const auto& [list, defaultValue] : lists) {
            // Fatal, since the message after the inner loop reads list[0]. It also ends the whole
            // test, so later lists, and the second model if the first one fails, go unchecked
            // until this is mended.
            ASSERT_FALSE(list.empty()) << "default " << defaultValue;
            std::set<int> values;
            for (const OptionRecord& option : list) {
                EXPECT_NE(option.szText, L"") << option.szKeyword;
                // The insertion reports false for a number that is already in the set, so two
                // options of one list cannot share a value.
                EXPECT_TRUE(values.insert(option.nValue).second) << option.szKeyword;
            }
            EXPECT_TRUE(values.contains(defaultValue)) << "the list of " << list[0].szKeyword;
        }
    }
}

// Folding halves the length and turns the sheet: a paper 2970 wide and 4200 long must have a half
// 2100 wide and 2970 long. The tolerance of 5 takes up the rounding of the halves.
TEST_F(SampleModels, PapersFoldToTheirHalves) {
    const ModelCapabilities& offers = *Attach(kOfficeModel).pCapabilities;
    for (const PaperSizeEntry& paper : offers.pPaperSizeList) {
        // Papers without a complete half are passed over, as their half has no sizes to compare.
        if (!paper.half.complete) continue;
        EXPECT_NEAR(paper.half.nWidth, paper.nLength / 2, 5) << paper.szKeyword;
        EXPECT_EQ(paper.half.nLength, paper.nWidth) << paper.szKeyword;
    }
    // The loop compares sizes alone, so one pair is also checked by keyword.
    EXPECT_EQ(FindOption(offers.pPaperSizeList, "A3")->half.szKeyword, "A4");
    // The same limit is kept under two names, and both must hold the same value.
    EXPECT_EQ(offers.nUserPaperMinWidth, offers.nUserPaper_WidthMin);
    EXPECT_EQ(offers.nUserPaperMaxLength, offers.nUserLongLengthPaper_LengthMax);
}

TEST_F(SampleModels, RulesFindTheirMessages) {
    for (const wchar_t* hardwareId : {kOfficeModel, kDepartmentModel}) {
        const ModelContext& model = Attach(hardwareId);
        // An action's code chooses the table and its argument is the index into it. Codes that are
        // not in this map are skipped below, so a new kind of message has to be added here to be
        // checked.
        const std::map<RuleActionCode, const MessageStrTable*> tables{
            {RuleActionCode::ChangeMessage, &model.texts.ChgMessageStr},
            {RuleActionCode::RefuseMessage, &model.texts.CstMessageStr},
            {RuleActionCode::StopIcon, &model.texts.ToolChipStr},
            {RuleActionCode::Evaluate, &model.texts.HintStr},
        };
        // Without rules the loop below would pass with nothing checked.
        EXPECT_FALSE(model.constraints.rules.empty());
        EXPECT_NE(model.constraints.version, "");
        for (const ConstraintRule& rule : model.constraints.rules) {
            for (const RuleAction& action : rule.actions) {
                if (!tables.contains(action.code)) continue;
                EXPECT_NE((*tables.at(action.code))[action.argument], L"") << rule.value.feature;
            }
        }
    }
}

}  // namespace
}  // namespace orbelis::test
