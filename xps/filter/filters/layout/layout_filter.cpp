/*
 * Takes the parts of a job as they arrive and passes its pages to a composer. The ticket of the
 * sequence decides between booklet_ and sheets_; one of them is set from then on, and documents
 * and pages that come before it fail. A booklet gets its pages at once, while other pages queue
 * with their documents in waiting_ until enough pages have followed.
 */
#include "xps/filter/filters/layout/layout_filter.h"

#include <algorithm>
#include <array>

namespace orbelis::xps {

void CLayoutFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    // A further sequence is passed on and leaves the chosen composer as it is.
    if (booklet_ || sheets_) return Send(sequence);
    const CFilterTicket ticket = Tickets().SetJobTicket(sequence);
    if (HasLayoutFeatures(TicketScope::Job)) job_ = ReadJobSettings(ticket);
    const SharedSettings layout = ReadSettings(TicketScope::Job);

    PageSender sender(Parts(), [this](IFixedPage& page) { Send(page); });
    if (layout && layout->duplex.type == DuplexType::Booklet) {
        booklet_.emplace(job_, *layout, std::move(sender));
    } else {
        sheets_.emplace(job_, layout ? std::optional(*layout) : std::nullopt, std::move(sender));
    }
    if (layout) SetPartPrintTicket(sequence, MakeSequenceTicket(Tickets().LoadOwnTicket(sequence).value(), *layout));
    Send(sequence);
}

void CLayoutFilter::OnFixedDocument(IFixedDocument& document) {
    RequireSequence();
    Tickets().SetDocumentTicket(document);
    const SharedSettings settings = ReadSettings(TicketScope::Document);
    if (booklet_) {
        // The whole job becomes one document, which has no ticket.
        if (!std::exchange(hasDocument_, true)) Send(*Parts().CreateFixedDocument().Get());
        return;
    }
    if (const auto own = settings ? Tickets().LoadOwnTicket(document) : std::nullopt)
        SetPartPrintTicket(document, MakeDocumentTicket(*own, *settings));
    waiting_.push_back(SourceDocument{&document, settings});
    ReleaseParts(sheets_->LookAhead());
}

void CLayoutFilter::OnFixedPage(IFixedPage& page) {
    RequireSequence();
    Tickets().SetPageTicket(page);
    SourcePage source{&page, ReadSettings(TicketScope::Page), Tickets().LoadOwnTicket(page)};
    if (booklet_) return booklet_->AddPage(std::move(source));
    // Read before the move below. It belongs to the newest page to arrive, not to the one released
    // next.
    latestPage_ = source.settings;
    waiting_.push_back(std::move(source));
    ++waitingPages_;
    ReleaseParts(sheets_->LookAhead());
}

void CLayoutFilter::OnEndOfParts() {
    if (IsFinished()) return;
    if (booklet_) booklet_->ComposeBooklet();
    if (sheets_) {
        // With no look-ahead every waiting part goes out, and only then is the composer flushed.
        ReleaseParts(0);
        sheets_->FlushPage();
    }
}

bool CLayoutFilter::HasLayoutFeatures(TicketScope scope) {
    return std::ranges::all_of(std::array{kPaperSizeFeature, kOutputPaperSizeFeature, kPaperOrientationFeature},
                               [&](std::wstring_view feature) { return Tickets().FindFeatureScope(feature, scope); });
}

SharedSettings CLayoutFilter::ReadSettings(TicketScope scope) {
    if (!HasLayoutFeatures(scope)) return nullptr;
    const CFilterTicket ticket = Tickets().GetTicket(scope);
    const auto applies = [&](const Reading& reading) {
        // A reading serves again if the ticket is the same and it either gave the current settings
        // or started from equal ones. Two pages in a row with the same ticket thus need one
        // reading.
        return reading.ticket.IsSameAs(ticket) && (reading.result == lastRead_ || *reading.before == *lastRead_);
    };
    const auto read = [&] {
        const auto settings = ReadLayoutSettings(ticket, job_, *lastRead_);
        return Reading{ticket, lastRead_, settings ? std::make_shared<LayoutSettings>(*settings) : nullptr};
    };
    const SharedSettings settings = readings_.FindOrAdd(applies, read).result;
    // A ticket that yields no settings leaves the last ones as the base for the next reading.
    if (settings) lastRead_ = settings;
    return settings;
}

void CLayoutFilter::RequireSequence() const {
    if (!booklet_ && !sheets_) throw CXDException(E_FAIL);
}

// In the order of their arrival, up to the first page that has fewer than `lookAhead` pages behind it.
void CLayoutFilter::ReleaseParts(size_t lookAhead) {
    for (; !waiting_.empty(); waiting_.pop_front()) {
        if (const auto* document = std::get_if<SourceDocument>(&waiting_.front())) {
            // The composer learns of the new document before its part is sent, and both wait until
            // the pages ahead of it have been released.
            if (document->settings) sheets_->StartDocument(*document->settings);
            Send(*document->part.Get());
        } else if (waitingPages_ > lookAhead) {
            // The decremented count is the number of pages behind this one. With a look-ahead of 2
            // and three pages waiting, the first goes with 2 behind it, and the second stays
            // because 2 is not more than 2.
            sheets_->AddPage(std::get<SourcePage>(waiting_.front()), --waitingPages_, latestPage_);
        } else {
            break;
        }
    }
}

}  // namespace orbelis::xps
