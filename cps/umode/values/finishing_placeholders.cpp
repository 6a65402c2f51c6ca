// Staples, holes, folds, chapters and bound covers.
#include "base/format.h"
#include "cps/umode/values/placeholders.h"

namespace orbelis::render {
namespace {

// nCoverTray counts the ordinary trays from 1, then those of the post inserter; any higher code is the binder's own.
constexpr int kLastOrdinaryCoverTray = 8;
constexpr int kLastInserterCoverTray = 13;

std::string BinderCoverTray(const Job& job) {
    const int tray = job.settings.nCoverTray;
    if (tray <= kLastOrdinaryCoverTray) return Format("TRAY%d", tray);
    return tray <= kLastInserterCoverTray ? Format("PITRAY%d", tray - kLastOrdinaryCoverTray) : "PBTRAY";
}

const PaperTypeInfo* BinderCoverMedia(const Job& job) {
    const int tray = job.settings.nCoverTray;
    return tray >= 1 && tray <= kLastOrdinaryCoverTray ? &job.settings.PTInfoEach[tray - 1] : nullptr;
}

std::string ChapterPages(const Job& job) {
    return BuildChapterPageText(DOC_FIELD(szChapterPage).WideText(job.settings), kMaxValueLength);
}

Choice InsertedSheets(DocField count) {
    return If(All({UiVariant("_PRP_COVER_TYPE3"), IsAbove(count, 1)}), Decimal(count));
}

}  // namespace

Placeholders FinishingPlaceholders() {
    const DocField bound = DOC_FIELD(bPerfectBinding);
    return {
        // Every position that the finishing entries name has its word: the saddle staple is the centre one, and the
        // straight corner staple is a corner staple to any device.
        {"Staple", If(DOC_FIELD(bStaple),
                      StaplePosition(DOC_FIELD(nStapleMode),
                                     By(DOC_FIELD(nStapleMode), {{8, "CENTER"}, {9, "LEFT1POINT"}}, "OFF")),
                      If(DOC_FIELD(bCenterStapleFold), "CENTER", "OFF"))},
        // As many holes as the hole-punch entries say, at whichever edge.
        {"HolePunch", If(DOC_FIELD(bPunch), HoleCount(DOC_FIELD(nPunchNum)), "OFF")},
        {"DivideFinish", Decimal(DOC_FIELD(nPageLoopNum))},
        {"FoldPageFinish", Decimal(DOC_FIELD(nFoldPageNum))},
        {"Chapter", ChapterPages, ValueForm::List},
        {"PIFrontPage", InsertedSheets(DOC_FIELD(CoverMFP.nPIFCoverNum))},
        {"PIBackPage", InsertedSheets(DOC_FIELD(CoverMFP.nPIBCoverNum))},
        {"PBMode", If(bound, By(DOC_FIELD(nCoverMode), {{2, "1IN1"}, {3, "2IN1"}, {4, "3IN1"}}, "BLANK"))},
        {"PBTray", If(bound, {BinderCoverTray, MediaNames(BinderCoverMedia)}), ValueForm::List},
        {"PBDuplex", If(bound, OnOff(DOC_FIELD(bCoverDuplex)))},
        {"PBTrim", If(bound, OnOff(DOC_FIELD(bCoverTrim)))},
        {"PBSpin", If(bound, Decimal(DOC_FIELD(nSpinWidth_mm)))},
    };
}

}  // namespace orbelis::render
