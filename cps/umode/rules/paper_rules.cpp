// The groups for the paper, where it comes from, and how the pages lie on it.
#include "common/paper/orientation.h"
#include "common/paper/paper_codes.h"
#include "common/paper/tray_media.h"
#include "cps/umode/job/job_paper.h"
#include "cps/umode/rules/group_rules.h"

namespace orbelis::render {
namespace {

using Model = FeatureSettings;

constexpr DocField kDuplex = DOC_FIELD(nDuplex);

bool HasCustomSize(const Job& job) {
    const int code = GetJobPaperCode(job);
    return code == kPaperUser || IsUserPaperCode(code);
}

bool HasServerForm(const Job& job) {
    return IsServerFormCode(GetJobPaperCode(job));
}

std::string_view PrePunched(const Job& job) {
    const PaperTypeInfo* media = FindTrayMedia(job.capabilities, job.settings.nDefaultSource, job.settings);
    return !media ? "" : media->nPaperPrePunched ? "Punch_ON" : "Punch_OFF";
}

Choice TwoSided() {
    const Choice longEdge = "TwoSidedLongEdge";
    const Choice shortEdge = "TwoSidedShortEdge";
    const auto sheetOrientation = [](const Job& job) {
        return GetNupOrientation(job.capabilities, job.settings.nOrientation, job.settings);
    };
    return If(Is(sheetOrientation, kOrientationLandscape),
              BindingSide(JobBindingPosition, shortEdge, shortEdge, longEdge, longEdge),
              BindingSide(JobBindingPosition, longEdge, longEdge, shortEdge, shortEdge));
}

Choice Layout() {
    const Choice combination = By(DOC_FIELD(nLayoutMode),
                                  {{kCombinationRepeat, "LayoutRpt2in1"},
                                   {kCombinationRepeatReversedLeft, "TwoRepeatR_L"},
                                   {kCombinationRepeatReversedRight, "TwoRepeatR_R"},
                                   {kCombinationRepeatReversedUp, "TwoRepeatR_U"},
                                   {kCombinationRepeatReversedDown, "TwoRepeatR_D"},
                                   {6, "LayoutAdhesive"}},
                                  "LayoutNormal2in1");
    const Condition deviceMakesBooklet =
        All({IsOneOf(kDuplex, {kDuplexBooklet, kDuplexBookletNoReduction}), Not(&Model::bBookletPrint)});
    return If(DOC_FIELD(bLayout), combination,
              If(deviceMakesBooklet, "LayoutBooklet4in1", If(DOC_FIELD(bMusenToji), "LayoutAdhesive", "LayoutNormal")));
}

Choice ImageShift() {
    const Condition deviceShifts =
        All({Any({UiVariant("_DLG_IMGSHIFT_TYPE2"), UiVariant("_DLG_IMGSHIFT_TYPE3")}), Not(&Model::bImageShiftPrint)});
    const Condition byPanelSetting =
        All({&Model::bImageShift_SwitchSetup, Is(DOC_FIELD(nImgShiftSetting), kImageShiftByPrinter)});
    return If(deviceShifts, If(DOC_FIELD(bImgShift), If(byPanelSetting, "ImgShiftMFP_Printer", "ImgShiftMFP_Driver"),
                               "ImageShiftOFF"));
}

}  // namespace

GroupRules PaperRules() {
    return {
        {"Orientation", If(Is(DOC_FIELD(nOrientation), kOrientationLandscape), "Landscape", "Portrait")},
        {"OutPaperSize",
         If(HasCustomSize, "OutPaperCustomM", {If(Not(HasServerForm), UsingPerPageList()), "OutPaperSize"})},
        {"PaperOption1", If(&Model::bPaperOption1, OnOff(DOC_FIELD(bPaperOption1), "PaperOption1"))},
        {"PrintPositionSetting",
         If(All({&Model::bPrintPosition, IsPrintPositionAllowed}),
            By(DOC_FIELD(nPrintPosition), {{kPositionCenter, "PrnPos_Center"}, {kPositionBackEdge, "PrnPos_BackEdge"}},
               "PrnPos_TopEdge"))},
        {"InTray", "InTray"},
        {"TrayChain", If(Is(DOC_FIELD(nDefaultSource), kTrayAuto), "TrayChainYES", "TrayChainNO")},
        {"TrayMapping", "TrayMappingOFF"},
        {"MediaType", "MediaType"},
        {"MediaType_cb", "MediaType_XPS"},
        {"MediaWeight", "MediaWeight"},
        {"MediaColor", "MediaColor"},
        {"MediaPrepunched", If(&Model::bMediaTypeDetail, PrePunched)},
        {"Nup",
         If(DOC_FIELD(bNup),
            By(DOC_FIELD(nNup), {{kNup2, "2up"}, {kNup4, "4up"}, {kNup6, "6up"}, {kNup9, "9up"}, {kNup16, "16up"}}))},
        {"BindingEdge", Affixed("", BindingSide(JobBindingPosition, "Left", "Right", "Top", "Bottom"), "Binding")},
        {"Duplex", OnOff(PrintsDuplex, "Duplex")},
        {"XPS_Duplex",
         If(DOC_FIELD(bMusenToji), "OneSided",
            By(kDuplex,
               {{kDuplexTwoSided, TwoSided()}, {{kDuplexBooklet, kDuplexBookletNoReduction}, "TwoSidedShortEdge"}},
               "OneSided"))},
        {"Layout", Layout()},
        {"ImageShift", ImageShift()},
        {"TABImageShift", OnOff(DOC_FIELD(bTABImageShift), "TABImageShift_")},
    };
}

}  // namespace orbelis::render
