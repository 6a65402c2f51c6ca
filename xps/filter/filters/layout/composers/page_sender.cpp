#include "xps/filter/filters/layout/composers/page_sender.h"

namespace orbelis::xps {

void PageSender::Send(IFixedPage& page, const std::optional<CFilterTicket>& source, const TicketChanges& changes) {
    if (source || changes.flags != 0)
        ThrowIfFailed(page.SetPrintTicket(TicketPart(source ? *source : emptyTicket_, changes)));
    // A sheet that the next filter refuses fails the job, rather than leaving the job printed without it.
    send_(page);
}

IPartPrintTicket* PageSender::TicketPart(const CFilterTicket& source, const TicketChanges& changes) {
    const auto same = [&](const WrittenTicket& ticket) {
        return ticket.source.IsSameAs(source) && ticket.changes == changes;
    };
    const auto write = [&] {
        return WrittenTicket{source, changes, parts_.CreatePrintTicketPart(WithChanges(source, changes))};
    };
    return written_.FindOrAdd(same, write).part.Get();
}

}  // namespace orbelis::xps
