#include "xps/filter/filters/tab/tab_filter.h"

namespace orbelis::xps {
namespace {

// Until the sheet is drawn, and takes the size of its paper.
constexpr Size kNewSheetSize{840.8, 1122.4};

}  // namespace

void CTabFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    const CFilterTicket job = Tickets().SetJobTicket(sequence);
    const DuplexType duplex = job.GetDuplexType().type;
    const bool isBooklet = duplex == DuplexType::Booklet || duplex == DuplexType::BookletNoreduction;
    if (!isBooklet && Tickets().FindFeatureScope(kPerPageSettingFeature, TicketScope::Job))
        settings_ = ReadTabSettings(job);
    if (settings_) {
        resolution_ = job.GetPrintQualityResolution().value_or(Resolution::Dpi600);
        for (const TabEntry& entry : settings_->entries) RegisterTabTexts(entry, texts_);
    }
    Send(sequence);
}

void CTabFilter::OnFixedPage(IFixedPage& page) {
    if (!settings_) return Send(page);
    // The entries name pages of the document: a blank cover that the layout filter has put before them is not one.
    const CFilterTicket ticket = Tickets().SetPageTicket(page);
    if (ticket.IsInsertedPage()) return Send(page);
    ++pageNumber_;
    const auto entries = std::ranges::equal_range(settings_->entries, pageNumber_, {}, &TabEntry::PageNumber);
    if (entries.empty()) return Send(page);
    if (!ticket.GetPaperOrientation()) return Send(page);

    bool isSent = false;
    // Also before a sheet that goes behind it, a page that cannot be sent fails the job: the job would otherwise be
    // printed without the page, and with its tab sheet in its place.
    const auto sendPageOnce = [&] {
        if (!std::exchange(isSent, true)) Send(page);
    };
    for (const TabEntry& entry : entries) {
        if (entry.mode == PerPageMode::Print && ticket.GetDuplexType().type == DuplexType::Duplex) continue;
        const int position = NextPosition(entry.tab);
        if (entry.IsBlankSheet()) {
            const auto sheet = Parts().CreateFixedPage(kNewSheetSize);
            MakeTabSheet(*sheet.Get(), entry, position, ticket);
            if (entry.mode == PerPageMode::Blank) sendPageOnce();
            Send(*sheet.Get());
        } else if (!isSent) {
            MakeTabSheet(page, entry, position, ticket);
            sendPageOnce();
        }
    }
    sendPageOnce();
}

int CTabFilter::NextPosition(const TabTextSettings& tab) {
    int& last = lastPositions_[tab.group];
    const int following = last < settings_->groups[tab.group].count ? last + 1 : 1;
    return last = tab.position == kContinue ? following : tab.position;
}

void CTabFilter::MakeTabSheet(IFixedPage& sheet, const TabEntry& entry, int position, const CFilterTicket& pageTicket) {
    auto paper = pageTicket.GetPagePaperInfo();
    if (!paper) throw CXDException(kNotFound);
    const TabGroupSettings& group = settings_->groups[entry.tab.group];
    const TabLayout layout = PlanTabLayout(group, position, pageTicket.GetPaperOrientation().value(), resolution_);
    DrawTabSheet(sheet, entry, layout, texts_, Resources());

    CFilterTicket ticket = Tickets().LoadOwnTicket(sheet).value_or(CFilterTicket());
    ticket.SetPagePaperInfo({.paper = paper->paper, .output = group.paper});
    ticket.SetMediaSize(ToPaperSize(group.paper));
    ticket.SetInputBin(entry.tray);
    ticket.RemoveInsertPageType();
    SetPartPrintTicket(sheet, ticket);
}

}  // namespace orbelis::xps
