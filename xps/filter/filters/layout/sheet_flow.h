// Lays out the pages of a job that is not a booklet, in the order in which they come: alone, N-up or as posters, with
// covers, and with the shifts that depend on the side of the sheet. Only an N-up sheet that is not yet full is held
// back. Failures throw CXDException.
#pragma once

#include <memory>
#include <optional>

#include "xps/filter/filters/layout/composers/sheet_composer.h"
#include "xps/filter/filters/layout/plan/cover_plan.h"
#include "xps/filter/filters/layout/plan/side_tracker.h"
#include "xps/filter/filters/layout/source_page.h"

namespace orbelis::xps {

class SheetFlow {
public:
    SheetFlow(const JobSettings& job, const std::optional<LayoutSettings>& jobLayout, PageSender sender);

    /// How many pages must have arrived after a page, unless the job has ended, before it is added.
    size_t LookAhead() const { return covers_.back ? kBackCoverLookAhead : 0; }

    /// For the pages that follow. A sheet that is not full goes on filling.
    void StartDocument(const LayoutSettings& document) { document_ = document; }
    /// `latest` are the settings of the last of the `pagesAfter` pages that are known to follow.
    void AddPage(const SourcePage& page, size_t pagesAfter, const SharedSettings& latest);
    /// Sends the N-up sheet that is not yet full, if there is one.
    void FlushPage();

private:
    void LayOut(const SourcePage& page, BackCoverRole backCover, const SharedSettings& latest);
    PagePlan StartPlan(const LayoutSettings& settings) const;
    void UpdateSide(const LayoutSettings& settings);

    void HandleFrontCover(PagePlan& plan);
    void HandleBackCover(PagePlan& plan, BackCoverRole role, const SharedSettings& latest);
    void MarkOneSidedBeforeCover(PagePlan& plan);
    void WriteBlankCover(const CoverSettings& cover, const PaperSizeInfo& paper, Orientation orientation,
                         TicketFlags flags);
    void WriteBlankPage(const LayoutSettings& settings, TicketFlags flags);

    void AddToSheet(const SourcePage& page, const PagePlacement& placement, PagePlan& plan);
    void SendAlone(const SourcePage& page, PagePlacement placement, const PagePlan& plan);
    TicketChanges ChangesFor(const SourcePage& page, const PagePlan& plan, Orientation sheet) const;
    void MakeRoomForBinding(PagePlacement& placement, const LayoutSettings& settings);
    void ShiftAndTurn(CPageComposer& composer, const LayoutSettings& settings) const;
    void Write(CPageComposer& composer, const std::optional<CFilterTicket>& ticket, const TicketChanges& changes);

    bool IsDuplexJob() const { return jobLayout_.duplex.type == DuplexType::Duplex; }

    const JobSettings& job_;
    const LayoutSettings jobLayout_;
    const Covers covers_;
    PageSender sender_;
    LayoutSettings document_;

    size_t pageIndex_ = 0;
    int64_t outputPage_ = 1;  // as the chapter text and the per-page list count
    std::optional<LayoutSettings> previous_;
    std::optional<LayoutSettings> frontCover_;
    SideTracker side_;
    BindingEdge lastEdgeForFilter_ = BindingEdge::Auto;
    BindingEdge lastEdge_ = BindingEdge::Auto;
    Orientation lastOrientation_ = Orientation::Portrait;

    NupRun nupRun_;
    std::unique_ptr<CSheetComposer> sheet_;
    std::optional<CFilterTicket> sheetTicket_;  // that of its first page
    TicketChanges sheetChanges_;
};

}  // namespace orbelis::xps
