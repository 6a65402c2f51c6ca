// The groups for the sheets that the device adds to a job.
#include "cps/umode/rules/group_rules.h"

namespace orbelis::render {
namespace {

using Model = FeatureSettings;

// The cover is left off unless it is in use, the model flag byDriver is false and the mode is one
// of the two device modes. With bFrontCover set, bFCoverPrint false and kCoverBlankByDevice, the
// entry is Blank_Fcover_PJL.
Choice Cover(DocField used, bool Model::*byDriver, DocField mode, Choice blank, Choice printed, Choice off) {
    return If(All({used, Not(byDriver)}), By(mode, {{kCoverBlankByDevice, blank}, {kCoverPrintByDevice, printed}}, off),
              off);
}

// The tray number is appended to the stem: kTrayInserter2 gives PIFTray2, and any other tray value
// gives PIFTray1.
Choice InsertedCover(DocField used, DocField tray, std::string_view trayStem, Choice off) {
    return If(All({Not(UiVariant("_PRP_COVER_TYPE1")), used}),
              Affixed(trayStem, If(Is(tray, kTrayInserter2), "2", "1")), off);
}

// A count of one sheet is not enough, so the page groups stay empty for it; from two sheets on
// they are written.
Condition InsertsSeveral(DocField used, DocField sheets) {
    return All({UiVariant("_PRP_COVER_TYPE3"), used, IsAbove(sheets, 1)});
}

}  // namespace

// WithHeaderPage distinguishes off from absent: a model that leaves the separator page to the
// device gets an explicit on or off, other models get nothing. CarbonCopy has no off entry either,
// and a copy order other than 0 or 1 writes nothing.
GroupRules CoverRules() {
    const Condition separatesJobs =
        All({UiVariant("_PRP_COVER_TYPE1"), Is(DOC_FIELD(CoverPrinter.nSeparatorMode), kSeparatorBeforeJob)});
    return {
        {"FrontCover", Cover(DOC_FIELD(bFrontCover), &Model::bFCoverPrint, DOC_FIELD(nFrontCoverMode),
                             "Blank_Fcover_PJL", "Print_Fcover_PJL", "FrontCoverOFF")},
        {"BackCover", Cover(DOC_FIELD(bBackCover), &Model::bBCoverPrint, DOC_FIELD(nBackCoverMode), "Blank_Bcover_PJL",
                            "Print_Bcover_PJL", "BackCoverOFF")},
        {"PIFrontCover",
         InsertedCover(DOC_FIELD(CoverMFP.bPIFCover), DOC_FIELD(CoverMFP.nPIFCoverTray), "PIFTray", "PIFrontCoverOFF")},
        {"PIBackCover",
         InsertedCover(DOC_FIELD(CoverMFP.bPIBCover), DOC_FIELD(CoverMFP.nPIBCoverTray), "PIBTray", "PIBackCoverOFF")},
        {"PIFrontPage",
         If(InsertsSeveral(DOC_FIELD(CoverMFP.bPIFCover), DOC_FIELD(CoverMFP.nPIFCoverNum)), "PIFrontPage")},
        {"PIBackPage",
         If(InsertsSeveral(DOC_FIELD(CoverMFP.bPIBCover), DOC_FIELD(CoverMFP.nPIBCoverNum)), "PIBackPage")},
        {"OHP_Interleave",
         If(All({DOC_FIELD(bOHP), Not(&Model::bOHPPrint)}),
            By(DOC_FIELD(nOHPMode), {{1, "Blank_OHPInt"}, {2, "Duplicate_OHPInt"}}, "OHP_InterleaveOFF"),
            "OHP_InterleaveOFF")},
        {"WithHeaderPage", If(All({&Model::bSeparatePagePrint, Not(&Model::bSeparatePageByDriver)}),
                              OnOff(separatesJobs, "WithHeaderPage"))},
        {"CarbonCopy",
         If(DOC_FIELD(CarbonCopyTBL.bCarbonCopy),
            By(DOC_FIELD(CarbonCopyTBL.nCopyOrder), {{0, "CarbonCopyPage_PJL"}, {1, "CarbonCopyTray_PJL"}}))},
        {"Chapter",
         If(All({DOC_FIELD(bChapterMode), DOC_FIELD(szChapterPage)}), {UsingPerPageList(), "ChapterON"}, "ChapterOFF")},
    };
}

}  // namespace orbelis::render
