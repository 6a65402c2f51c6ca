#include "xps/filter/filters/layout/sheet_flow.h"

#include "xps/filter/filters/layout/composers/poster_composer.h"
#include "xps/filter/filters/layout/plan/page_adjustments.h"

namespace orbelis::xps {

SheetFlow::SheetFlow(const JobSettings& job, const std::optional<LayoutSettings>& jobLayout, PageSender sender)
    : job_(job),
      jobLayout_(jobLayout.value_or(LayoutSettings{})),
      covers_(jobLayout ? ReconcileCovers(job.covers, job.askedDuplex) : Covers{}),
      sender_(std::move(sender)),
      side_(job) {}

void SheetFlow::AddPage(const SourcePage& page, size_t pagesAfter, const SharedSettings& latest) {
    if (page.settings) {
        LayOut(page, BackCoverRoleOf(covers_, pageIndex_, pagesAfter), latest);
    } else {
        // The sheet that is filling goes out first, though it is not full: held back, it would come out behind this
        // page, and the pages of the job out of their order.
        FlushPage();
        sender_.SendUnchanged(*page.part.Get());
    }
    ++pageIndex_;
}

void SheetFlow::FlushPage() {
    if (const auto sheet = std::move(sheet_)) Write(*sheet, sheetTicket_, sheetChanges_);
}

void SheetFlow::LayOut(const SourcePage& page, BackCoverRole backCover, const SharedSettings& latest) {
    PagePlan plan = StartPlan(*page.settings);
    if (sheet_ && (IsOnCover(backCover) || SheetBreakNeeded(plan.settings, *previous_))) {
        FlushPage();
        plan = StartPlan(*page.settings);  // it is on the next output page now
    }
    if (!sheet_) UpdateSide(plan.settings);
    HandleFrontCover(plan);
    HandleBackCover(plan, backCover, latest);

    PagePlacement placement = ScaledToOutputPaper(plan.settings, job_);
    if (plan.quarterTurn) placement.Rotate90();
    plan.settings.orientation = placement.Frame().orientation;
    plan.settings.nup.IsNup() ? AddToSheet(page, placement, plan) : SendAlone(page, placement, plan);

    if (backCover == BackCoverRole::BeforeBlank) {
        FlushPage();
        WriteBlankCover(*covers_.back, plan.settings.paper.output, lastOrientation_, 0);
    }
    previous_ = std::move(plan.settings);
}

PagePlan SheetFlow::StartPlan(const LayoutSettings& settings) const {
    PagePlan plan{settings, HalfSizeFlags(settings)};
    plan.settings.duplex.type = job_.pageRules.ForcedDuplexType(outputPage_).value_or(settings.duplex.type);
    return plan;
}

void SheetFlow::UpdateSide(const LayoutSettings& settings) {
    if (!previous_ || settings.duplex.type == DuplexType::Simplex || PrintPropsDiffer(settings, *previous_) ||
        job_.pageRules.StartsChapter(outputPage_)) {
        side_.StartSheet();
    } else if (settings.duplex.type == DuplexType::Duplex) {
        side_.Advance();
    }
}

void SheetFlow::HandleFrontCover(PagePlan& plan) {
    const LayoutSettings& settings = plan.settings;
    switch (FrontCoverRoleOf(covers_, pageIndex_)) {
        case FrontCoverRole::None: break;
        case FrontCoverRole::AfterBlank: {
            const bool likeTheSheets = job_.threeSideBinding && settings.nup.IsSidewaysNup();
            WriteBlankCover(*covers_.front, settings.paper.output,
                            likeTheSheets ? Opposite(settings.orientation) : settings.orientation, plan.flags);
            break;
        }
        case FrontCoverRole::Outside: {
            const bool unlikeTheJob = IsDuplexJob() && covers_.front->mode == CoverMode::PrintSimplex;
            PutOnCover(plan, *covers_.front, unlikeTheJob ? kWriteOneSided : kRemoveDuplex);
            frontCover_ = settings;
            break;
        }
        case FrontCoverRole::Inside:
            PutOnCover(plan, *covers_.front, kRemoveDuplex);
            if (frontCover_) MatchOutsideOfCover(plan, *frontCover_);
            side_.TurnToBack();
            break;
        case FrontCoverRole::AfterOneSided:
            if (IsDuplexJob()) side_.StartSheet();
            break;
    }
}

void SheetFlow::HandleBackCover(PagePlan& plan, BackCoverRole role, const SharedSettings& latest) {
    const TicketFlags flagsOfPage = plan.flags;
    if (IsOnCover(role)) PutOnCover(plan, *covers_.back, kRemoveDuplex);
    if (role == BackCoverRole::LastOfBody) {
        MarkOneSidedBeforeCover(plan);
    } else if (role == BackCoverRole::Inside) {
        if (latest) MatchOutsideOfCover(plan, *latest, true);
        side_.StartSheet();
    } else if (role == BackCoverRole::Outside) {
        side_.TurnToBack();
    } else if (role == BackCoverRole::OneSided && IsDuplexJob()) {
        WriteBlankPage(plan.settings, flagsOfPage | kWriteInputBin);  // the inside, so that the page faces outwards
        side_.TurnToBack();
    }
}

// Or the device would print the cover on the back of this sheet.
void SheetFlow::MarkOneSidedBeforeCover(PagePlan& plan) {
    if (IsDuplexJob() && side_.Current() == Side::Front) (sheet_ ? sheetChanges_.flags : plan.flags) |= kWriteOneSided;
}

void SheetFlow::WriteBlankCover(const CoverSettings& cover, const PaperSizeInfo& paper, Orientation orientation,
                                TicketFlags flags) {
    LayoutSettings blank = jobLayout_;
    blank.paper.output = paper;
    blank.orientation = orientation;
    blank.inputTray = cover.tray;
    if (IsDuplexJob()) flags |= kWriteOneSided;
    WriteBlankPage(blank, flags | kWriteInputBin);
}

void SheetFlow::WriteBlankPage(const LayoutSettings& settings, TicketFlags flags) {
    const auto page = sender_.Parts().CreateFixedPage(OutputFrame(settings, job_.resolution).size);
    sender_.Send(*page.Get(), std::nullopt, {flags | BlankPageFlags(settings, document_), MakePageSettings(settings)});
}

// The first page of a sheet decides its ticket and its shifts.
void SheetFlow::AddToSheet(const SourcePage& page, const PagePlacement& placement, PagePlan& plan) {
    if (!sheet_) {
        sheet_ = nupRun_.StartSheet(plan.settings, job_.resolution);
        sheetTicket_ = page.ownTicket;
        sheetChanges_ = ChangesFor(page, plan, sheet_->GetOrientation());
        plan.settings.orientation = sheet_->GetOrientation();
        MakeRoomForBinding(sheet_->Placement(), plan.settings);
        ShiftAndTurn(*sheet_, plan.settings);
    }
    sheet_->AddPage(std::make_unique<CPaperSizeComposer>(placement, page.part), plan.settings);
    if (sheet_->IsComplete()) FlushPage();
}

void SheetFlow::SendAlone(const SourcePage& page, PagePlacement placement, const PagePlan& plan) {
    const LayoutSettings& settings = plan.settings;
    nupRun_.End();
    MakeRoomForBinding(placement, settings);
    const std::unique_ptr<CPageComposer> composer =
        settings.nup.IsPoster() ? std::make_unique<CPosterComposer>(placement, page.part, settings.nup, job_.resolution)
                                : std::make_unique<CPaperSizeComposer>(placement, page.part);
    ShiftAndTurn(*composer, settings);
    Write(*composer, page.ownTicket, ChangesFor(page, plan, settings.orientation));
}

// A page without a ticket goes by its document's, in which the paper has been put right already.
TicketChanges SheetFlow::ChangesFor(const SourcePage& page, const PagePlan& plan, Orientation sheet) const {
    TicketChanges changes{plan.flags, MakePageSettings(plan.settings)};
    changes.values.orientation = sheet;
    if (sheet != (page.ownTicket ? page.settings->orientation : document_.orientation))
        changes.flags |= kWriteOrientation;
    if (page.ownTicket) changes.flags |= OutputPaperFlags(plan.settings);
    return changes;
}

// Seen from the back, a sheet is bound at the other edge; unless that page names an edge of its own.
void SheetFlow::MakeRoomForBinding(PagePlacement& placement, const LayoutSettings& settings) {
    const BindingEdge edge = settings.bindingForFilter.edge;
    const bool asOnTheFront = edge == lastEdgeForFilter_ || settings.binding.edge == lastEdge_;
    const Side side = side_.Current();
    ApplyBindShift(placement, settings, job_, side == Side::Back && asOnTheFront ? Mirrored(edge) : edge, side);
    lastEdgeForFilter_ = edge;
    lastEdge_ = settings.binding.edge;
}

void SheetFlow::ShiftAndTurn(CPageComposer& composer, const LayoutSettings& settings) const {
    ApplyImageShift(composer.Placement(), settings, side_.Current());
    ApplyRotate180(composer.Placement(), settings);
}

void SheetFlow::Write(CPageComposer& composer, const std::optional<CFilterTicket>& ticket,
                      const TicketChanges& changes) {
    composer.WritePage(sender_, ticket, changes);
    lastOrientation_ = composer.GetOrientation();
    ++outputPage_;
}

}  // namespace orbelis::xps
