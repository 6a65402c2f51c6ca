// What the covers of a job that is not a booklet mean for each of its pages.
#pragma once

#include "xps/filter/filters/layout/settings/ticket_changes.h"

namespace orbelis::xps {

/// A back cover concerns the last pages: so many must be known to follow before a page is sure to be none of them.
inline constexpr size_t kBackCoverLookAhead = 3;

enum class FrontCoverRole { None, AfterBlank, Outside, Inside, AfterOneSided };
enum class BackCoverRole { None, LastOfBody, Inside, Outside, OneSided, BeforeBlank };

/// `index` counts the job's pages from 0.
FrontCoverRole FrontCoverRoleOf(const Covers& covers, size_t index);
/// When the front cover takes all of the pages, only a blank back cover is made.
BackCoverRole BackCoverRoleOf(const Covers& covers, size_t index, size_t pagesAfter);

inline bool IsOnCover(BackCoverRole role) {
    return role == BackCoverRole::Inside || role == BackCoverRole::Outside || role == BackCoverRole::OneSided;
}

/// A page's settings, as its place in the job changes them.
struct PagePlan {
    LayoutSettings settings;
    TicketFlags flags = 0;
    bool quarterTurn = false;
};

/// A page of a cover stands alone, on paper from the cover's tray.
void PutOnCover(PagePlan& plan, const CoverSettings& cover, TicketFlags duplexFlag);
/// The inside of a cover is the same sheet as its outside. The front cover's inside says what differs from the outside
/// that went before it; the back cover's, which comes first, says it all.
void MatchOutsideOfCover(PagePlan& plan, const LayoutSettings& outside, bool sayAll = false);

}  // namespace orbelis::xps
