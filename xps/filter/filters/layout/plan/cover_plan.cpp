/*
 * Finds the part a page plays on a cover from its distance to either end of the job, and changes
 * the page's plan to suit. The roles come from two tables, with the cover's mode as the row and
 * the distance as the column. PutOnCover and MatchOutsideOfCover then alter the settings in the
 * plan and collect the flags for what must be written to the ticket.
 */
#include "xps/filter/filters/layout/plan/cover_plan.h"

#include <array>

namespace orbelis::xps {
namespace {

// One row for each CoverMode: the first pages of the job, and its last pages from the end.
constexpr std::array<std::array<FrontCoverRole, 2>, 3> kFrontRoles{{
    {FrontCoverRole::AfterBlank, FrontCoverRole::None},
    {FrontCoverRole::Outside, FrontCoverRole::AfterOneSided},
    {FrontCoverRole::Outside, FrontCoverRole::Inside},
}};
constexpr std::array<std::array<BackCoverRole, kBackCoverLookAhead>, 3> kBackRoles{{
    {BackCoverRole::BeforeBlank, BackCoverRole::None, BackCoverRole::None},
    {BackCoverRole::OneSided, BackCoverRole::LastOfBody, BackCoverRole::None},
    {BackCoverRole::Outside, BackCoverRole::Inside, BackCoverRole::LastOfBody},
}};

}  // namespace

FrontCoverRole FrontCoverRoleOf(const Covers& covers, size_t index) {
    if (!covers.front || index >= kFrontRoles.front().size()) return FrontCoverRole::None;
    return kFrontRoles[static_cast<size_t>(covers.front->mode)][index];
}

BackCoverRole BackCoverRoleOf(const Covers& covers, size_t index, size_t pagesAfter) {
    if (!covers.back || pagesAfter >= kBackCoverLookAhead) return BackCoverRole::None;
    // The sum is the index of the job's last page. With a two-sided front cover and 2 pages it is
    // 1, below 2, so the front cover has used up the job; with 3 pages it is 2, and the last page
    // is free for the back.
    const bool noPageLeft = index + pagesAfter < PrintedPages(covers.front);
    if (noPageLeft && covers.back->mode != CoverMode::Blank) return BackCoverRole::None;
    return kBackRoles[static_cast<size_t>(covers.back->mode)][pagesAfter];
}

void PutOnCover(PagePlan& plan, const CoverSettings& cover, TicketFlags duplexFlag) {
    plan.settings.nup = {};
    plan.settings.inputTray = cover.tray;
    plan.flags |= kWriteInputBin | duplexFlag;
}

void MatchOutsideOfCover(PagePlan& plan, const LayoutSettings& outside, bool sayAll) {
    LayoutSettings& inside = plan.settings;
    // The comparisons must come before the assignments below, which make both sides equal and
    // would leave no difference to flag.
    if (sayAll || inside.mediaType != outside.mediaType) plan.flags |= kWriteMediaType;
    if (sayAll || inside.outputTray != outside.outputTray) plan.flags |= kWriteOutputBin;
    if (sayAll || !SamePaper(inside.paper.output, outside.paper.output)) plan.flags |= kWriteMediaSize;
    inside.bindingForFilter = outside.bindingForFilter;
    inside.mediaType = outside.mediaType;
    inside.outputTray = outside.outputTray;
    inside.paper.output = outside.paper.output;
    // The inside keeps its own orientation; only the need for a turn is noted.
    plan.quarterTurn = inside.orientation != outside.orientation;
}

}  // namespace orbelis::xps
