#include "xps/filter/filters/layout/booklet_flow.h"

#include "xps/filter/filters/layout/plan/page_adjustments.h"

namespace orbelis::xps {

BookletFlow::BookletFlow(const JobSettings& job, const LayoutSettings& jobLayout, PageSender sender)
    : job_(job),
      jobLayout_(jobLayout),
      covers_(ReconcileCovers(job.covers, DuplexType::Booklet)),
      sender_(std::move(sender)),
      current_(jobLayout) {}

void BookletFlow::AddPage(SourcePage page) {
    if (!page.settings) throw CXDException(kNotFound);
    rotationDiffers_ |= page.settings->rotate180 != jobLayout_.rotate180;
    page.ownTicket.reset();  // the sheets go by the job's ticket
    pages_.push_back(std::move(page));
}

void BookletFlow::ComposeBooklet() {
    std::vector<const LayoutSettings*> settings;
    for (const SourcePage& page : pages_) settings.push_back(page.settings.get());
    const auto groups = CollectBookletGroups(settings, covers_);
    const auto slots = BuildBookletPageList(groups.size(), covers_);
    if (slots.empty()) throw CXDException(E_FAIL);

    // The same rule tells the side of a sheet by its number, and a right-hand page of the booklet from a left-hand one.
    const auto sideOf = [](size_t number) { return number % 2 == 0 ? Side::Front : Side::Back; };
    for (size_t number = 0; number < slots.size() / 2; ++number) {
        CBookletSheetComposer sheet(jobLayout_, sideOf(number), job_.resolution);
        for (const size_t slot : {number, slots.size() - 1 - number}) {
            slots[slot] ? PlaceGroup(sheet, groups[*slots[slot]], sideOf(slot)) : sheet.AddBlankCell();
        }
        SendSide(sheet, sideOf(number), number < 2);
    }
}

void BookletFlow::PlaceGroup(CBookletSheetComposer& sheet, const BookletGroup& group, Side side) {
    auto half = group.nup ? ComposeNupSheet(group) : ComposeSinglePage(group.firstPage);
    // Each half is turned by its own page's setting alone. Turned against the other half of the side instead, a page
    // of a document that is not to be turned would come out upside down beside one that is.
    if (rotationDiffers_) ApplyRotate180(half->Placement(), *pages_[group.firstPage].settings);
    if (current_.nup.IsSidewaysNup() != jobLayout_.nup.IsSidewaysNup())
        half->Placement().Rotate90(jobLayout_.orientation);
    const auto& bindShift = current_.bindShift;
    const CellShift shift = bindShift ? CellShift{bindShift->Length(side), bindShift->mode} : CellShift{};
    sheet.AddPageComposer(std::move(half), shift, group.nup ? jobLayout_.nup.border : std::nullopt);
}

std::unique_ptr<CPageComposer> BookletFlow::ComposeSinglePage(size_t page) {
    auto composer = TakePage(page);
    current_.nup = {};
    nupRun_.End();
    return composer;
}

std::unique_ptr<CPageComposer> BookletFlow::ComposeNupSheet(const BookletGroup& group) {
    std::unique_ptr<CSheetComposer> sheet;
    for (size_t page = group.firstPage; page < group.firstPage + group.pageCount; ++page) {
        auto composer = TakePage(page);
        if (!sheet) sheet = nupRun_.StartSheet(current_, job_.resolution);
        sheet->AddPage(std::move(composer), current_);
    }
    return sheet;
}

// On the job's output paper, and in its orientation.
std::unique_ptr<CPageComposer> BookletFlow::TakePage(size_t page) {
    current_ = *pages_[page].settings;
    current_.paper.output = jobLayout_.paper.output;
    PagePlacement placement = ScaledToOutputPaper(current_, job_);
    if (std::exchange(current_.orientation, jobLayout_.orientation) != jobLayout_.orientation) placement.Rotate90();
    return std::make_unique<CPaperSizeComposer>(placement, std::move(pages_[page].part));
}

void BookletFlow::SendSide(CBookletSheetComposer& sheet, Side side, bool outermost) {
    ApplyImageShift(sheet.Placement(), current_, side);
    if (!rotationDiffers_) ApplyRotate180(sheet.Placement(), jobLayout_);
    TicketChanges changes;
    if (outermost && covers_.front) {
        changes.flags = sheet.IsBlankSheet() ? kWriteInputBin | kMarkBlankPage : kWriteInputBin;
        changes.values.inputTray = covers_.front->tray;
    }
    sheet.WritePage(sender_, std::nullopt, changes);
}

}  // namespace orbelis::xps
