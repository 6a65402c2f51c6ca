// Stapling, punching, folding and binding.
#include "cpsui/normal/ticket/vocabulary/feature_rows.h"

namespace orbelis::plugin {
namespace {

constexpr OptionRow kOutputTrayOptions[] = {
    {"Default", 257, "OutTrayDefault"},
    {"MainTray", 258, "OutTrayMainTray"},
    {"SubTray", 271, "OutTraySubTray"},
    {"MFolderMainTray", 259},
    {"MFolderSubTray", 260},
    {"StackerAuto", 261},
    {"Stacker1Main", 262, "StackerOneMain"},
    {"Stacker1Sub", 263, "StackerOneSub"},
    {"Stacker2Main", 264, "StackerTwoMain"},
    {"Stacker2Sub", 265, "StackerTwoSub"},
    {"SaddleSubTray", 266},
    {"SaddleStitcher", 267},
    {"SaddleMLeter", 268},
    {"StaplerMainTray", 269},
    {"StaplerSubTray", 270},
};
constexpr OptionRow kOutputOrderOptions[] = {
    {"FaceDown1toN", 0, "FaceDownOneN"},
    {"FaceDownNto1", 1, "FaceDownNOne"},
    {"FaceUpNto1", 2, "FaceUpNOne"},
    {"FaceUp1toN", 3, "FaceUpOneN"},
};
constexpr OptionRow kFoldingTypeOptions[] = {
    {"Z_Fold1", 1},
    {"Z_Fold2", 2},
    {"HalfFoldIn", 3},
    {"HalfFoldOut", 4},
    {"LetterFoldIn", 5},
    {"LetterFoldOut", 6},
    {"ZigzagFoldIn", 7},
    {"ZigzagFoldOut", 8},
    {"DParallelFoldIn", 9},
    {"DParallelFoldOut", 10},
    {"GateFoldIn", 11},
    {"GateFoldOut", 12},
    {"MLetterFoldIn", 13},
    {"MLetterFoldOut", 14},
    {"MHalfFold", 15},
    {"HalfFoldOutOne", 18},
    {"HalfFoldOutSelect", 19},
    {"LetterFoldInOne", 20},
    {"LetterFoldInSelect", 21},
    {"Z_Fold", 22},
    {"MHalfFoldOut", 23},
};
constexpr OptionRow kCombinationTypeOptions[] = {
    {"2In1", 1, "TwoInOne"},          {"2Repeat", 2, "TwoRepeat"},      {"2RepeatRL", 3, "TwoRepeatR_L"},
    {"2RepeatRR", 4, "TwoRepeatR_R"}, {"2RepeatRU", 5, "TwoRepeatR_U"}, {"2RepeatRD", 6, "TwoRepeatR_D"},
};
constexpr OptionRow kPaperArrangementOptions[] = {{"PrioritizeArranging", 0}, {"PrioritizeProductivity", 1}};
constexpr OptionRow kPerfectBindingCoverModeOptions[] = {
    {"Blank", 1},
    {"Print_1", 2},
    {"Print_2", 3},
    {"Print_3", 4},
};
constexpr OptionRow kPerfectBindingCoverTrayOptions[] = {
    {"TRAY1", 1}, {"TRAY2", 2},   {"TRAY3", 3},    {"TRAY4", 4},
    {"TRAY5", 5}, {"PITRAY1", 9}, {"PITRAY2", 10}, {"PBTRAY", 14},
};

constexpr FeatureRow kFeatures[] = {
    Switch("PageQVdmStaple", DOC_FIELD(bStaple), "Staple"),
    DeviceChoice("PageQVdmStapleType", DOC_FIELD(nStapleMode), "Staple", kStapleTypeOptions).Under("PageQVdmStaple"),
    Switch("PageQVdmHolePunch", DOC_FIELD(bPunch), "HolePunch"),
    DeviceChoice("PageQVdmHolePunchType", DOC_FIELD(nPunchNum), "HolePunch", kHolePunchTypeOptions)
        .Under("PageQVdmHolePunch"),
    DeviceChoice("PageQVdmOutputTray", DOC_FIELD(nOutBin), "OutputTray", kOutputTrayOptions),
    DeviceChoice("JobQVdmOutputOrder", DOC_FIELD(nOutputMode), "OutputOrder", kOutputOrderOptions),
    Switch("PageQVdmCenterStaple", DOC_FIELD(bCenterStapleFold), "CenterStaple"),
    Switch("PageQVdmCenterErase", DOC_FIELD(bCenterErase), "CenterErase"),
    Switch("PageQVdmFolding", DOC_FIELD(bFolding), "Folding"),
    DeviceChoice("PageQVdmFoldingType", DOC_FIELD(nFoldingMode), "Folding", kFoldingTypeOptions)
        .Under("PageQVdmFolding"),
    Switch("PageQVdmTrim", DOC_FIELD(bTrim), "Trim"),
    Switch("JobQVdmCombination", DOC_FIELD(bLayout), "Combination"),
    DeviceChoice("JobQVdmCombinationType", DOC_FIELD(nLayoutMode), "Combination", kCombinationTypeOptions)
        .Under("JobQVdmCombination"),
    Switch("JobQVdmDivideOutput", DOC_FIELD(bPageLoop), "DivideOutput"),
    Number("PageQVdmDivideOutputRange", DOC_FIELD(nPageLoopNum), "DivideFinish", {1, 9999, 1}, "Page")
        .Under("JobQVdmDivideOutput"),
    Number("PageQVdmFoldPageFinishRange", DOC_FIELD(nFoldPageNum), "FoldPageFinish", {1, 99, 1}, "Page"),
    Switch("JobQVdmPileMode", DOC_FIELD(bPileMode), "PileMode"),
    Switch("JobQVdmTandem", DOC_FIELD(bTandem), "Tandem"),
    DeviceChoice("PageQVdmPaperArrangement", DOC_FIELD(bPaperArrangement), "PaperArrangement",
                 kPaperArrangementOptions),
    Switch("JobQVdmPerfectBinding", DOC_FIELD(bPerfectBinding), "PerfectBinding"),
    Choice("JobQVdmPerfectBindingCoverMode", DOC_FIELD(nCoverMode), "PBCoverMode", kPerfectBindingCoverModeOptions)
        .Under("JobQVdmPerfectBinding"),
    Choice("JobQVdmPerfectBindingCoverTray", DOC_FIELD(nCoverTray), "PBCoverTray", kPerfectBindingCoverTrayOptions)
        .Under("JobQVdmPerfectBinding"),
    Switch("JobQVdmPerfectBindingCoverDuplex", DOC_FIELD(bCoverDuplex), "PBCoverDuplex").Under("JobQVdmPerfectBinding"),
    Switch("JobQVdmPerfectBindingCoverTriming", DOC_FIELD(bCoverTrim), "PBCoverTriming").Under("JobQVdmPerfectBinding"),
    Number("JobQVdmPerfectBindingSpinWidth", DOC_FIELD(nSpinWidth_mm), "PBSpinWidth", {1, 300, 10}, "1/10 mm")
        .Under("JobQVdmPerfectBinding"),
};

}  // namespace

std::span<const FeatureRow> FinishingFeatures() {
    return kFeatures;
}

}  // namespace orbelis::plugin
