// The way out of the layout filter: gives each finished page its PrintTicket and sends it on.
#pragma once

#include <functional>
#include <optional>

#include "xps/filter/filters/layout/settings/ticket_changes.h"
#include "xps/filter/framework/pipeline/part_factory.h"
#include "xps/filter/framework/ticket/ticket_memo.h"

namespace orbelis::xps {

class PageSender {
public:
    PageSender(CPartFactory parts, std::function<void(IFixedPage&)> send)
        : parts_(std::move(parts)), send_(std::move(send)) {}

    const CPartFactory& Parts() const { return parts_; }

    /// The page gets `source` with the changes; no ticket when there is neither. Pages that get the same share a part:
    /// a part for each would more than double what the filter adds to a job whose pages carry tickets.
    void Send(IFixedPage& page, const std::optional<CFilterTicket>& source, const TicketChanges& changes);
    void SendUnchanged(IFixedPage& page) const { send_(page); }

private:
    struct WrittenTicket {
        CFilterTicket source;
        TicketChanges changes;
        ComPtr<IPartPrintTicket> part;
    };

    IPartPrintTicket* TicketPart(const CFilterTicket& source, const TicketChanges& changes);

    CPartFactory parts_;
    std::function<void(IFixedPage&)> send_;
    CFilterTicket emptyTicket_;
    RecentList<WrittenTicket> written_;
};

}  // namespace orbelis::xps
