// The groups for what happens to the printed sheets.
#include "cps/umode/rules/group_rules.h"

namespace orbelis::render {
namespace {

using Model = FeatureSettings;

// Both values are used in Folding and again in FinishingRules to decide on FoldPageFinish, so the
// two places must agree on them.
constexpr int kHalfFoldOutSelect = 19;
constexpr int kLetterFoldInSelect = 21;

// The keyword comes from the model's staple list. Stapling switched off and a staple mode that the
// model does not list both end in StapleOFF.
std::string_view StapleKeyword(const Job& job) {
    const auto* position = FindOptionByValue(job.capabilities.pStapleList, job.settings.nStapleMode);
    return job.settings.bStaple && position ? std::string_view(position->szKeyword) : "StapleOFF";
}

// The staple setting wins over the centre staple fold. With bStaple set and a mode outside the
// table, such as 1, the result is FinishNone even if bCenterStapleFold is set too.
Choice Finish() {
    const Choice staple = By(DOC_FIELD(nStapleMode),
                             {{3, "FinishLeft1Point"},
                              {4, "FinishRight1Point"},
                              {{5, 6, 7}, "FinishAny2Point"},
                              {8, "CenterStaple"},
                              {9, "FinishLeft1PointZero"}},
                             "FinishNone");
    return If(DOC_FIELD(bStaple), staple, If(DOC_FIELD(bCenterStapleFold), "CenterStaple", "FinishNone"));
}

// Several punch values share one hole count, so 8 gives ThreeHoles just as 2 does.
Choice HolePunch() {
    const Choice holes =
        By(DOC_FIELD(nPunchNum),
           {{{1, 4, 5, 6}, "TwoHoles"}, {{2, 7, 8, 9}, "ThreeHoles"}, {{3, 10, 11, 12}, "FourHoles"}}, "HolePunchOFF");
    return If(DOC_FIELD(bPunch), holes, "HolePunchOFF");
}

// An explicit fold wins; only without one does the centre staple fold ask for FoldCntrFoldIn, to
// go with the CenterStaple entry from Finish. Modes missing from the table, such as 16 and 17,
// become HalfFoldIn, so a new mode needs its own case here.
Choice Folding() {
    const Choice fold = By(DOC_FIELD(nFoldingMode),
                           {{1, "Z_Fold1"},
                            {2, "Z_Fold2"},
                            {3, "FoldCntrFoldIn"},
                            {4, "HalfFoldOut"},
                            {5, "LetterFoldIn"},
                            {6, "LetterFoldOut"},
                            {7, "ZigzagFoldIn"},
                            {8, "ZigzagFoldOut"},
                            {9, "DParallelFoldIn"},
                            {10, "DParallelFoldOut"},
                            {11, "GateFoldIn"},
                            {12, "GateFoldOut"},
                            {13, "MLetterFoldIn"},
                            {14, "MLetterFoldOut"},
                            {{15, 23}, "MHalfFold"},
                            {18, "HalfFoldOutOne"},
                            {kHalfFoldOutSelect, "HalfFoldOutSelect"},
                            {20, "LetterFoldInOne"},
                            {kLetterFoldInSelect, "LetterFoldInSelect"},
                            {22, "Z_Fold"}},
                           "HalfFoldIn");
    return If(DOC_FIELD(bFolding), fold, If(DOC_FIELD(bCenterStapleFold), "FoldCntrFoldIn", "FoldingOFF"));
}

}  // namespace

// FoldPageFinish and DivideFinish have no off entry: they write nothing when their condition
// fails. CenterErase is on only for the exact value 1. In PerfectBindMode the cover mode matters
// only while perfect binding is on; 3 and 4 give PBMode_ON and other modes PBMode_ExceptNin1.
GroupRules FinishingRules() {
    const Condition foldsInSets = All({Not(&Model::bDivideOutput), &Model::bFoldPageFinish, DOC_FIELD(bFolding),
                                       IsOneOf(DOC_FIELD(nFoldingMode), {kHalfFoldOutSelect, kLetterFoldInSelect})});
    return {
        {"Finish", Finish()},
        {"Staple", StapleKeyword},
        {"HolePunch", HolePunch()},
        {"Folding", Folding()},
        {"FoldPageFinish", If(foldsInSets, "FoldPageFinish")},
        {"DivideFinish", If(DOC_FIELD(bPageLoop), "DivideFinish")},
        {"Trim", OnOff(DOC_FIELD(bTrim), "Trim")},
        {"CenterErase", OnOff(Is(DOC_FIELD(bCenterErase), 1), "CenterErase")},
        {"PerfectBindMode", If(DOC_FIELD(bPerfectBinding),
                               By(DOC_FIELD(nCoverMode), {{{3, 4}, "PBMode_ON"}}, "PBMode_ExceptNin1"), "PBMode_OFF")},
        {"OutputTray", "OutputTray"},
        {"OutputOrder",
         By(DOC_FIELD(nOutputMode), {{1, "FaceDownNOne"}, {2, "FaceUpNOne"}, {3, "FaceUpOneN"}}, "FaceDownOneN")},
        {"PaperArrangement", If(&Model::bPaperArrangement, "PaperArrangement")},
        {"PileMode", OnOff(DOC_FIELD(bPileMode), "PileMode")},
        {"JobOffset", OnOff(DOC_FIELD(bJobOffset), "JobOffset")},
        {"Tandem", OnOff(DOC_FIELD(bTandem), "Tandem")},
    };
}

}  // namespace orbelis::render
