#include "xps/filter/filters/layout/composers/page_composer.h"

#include "xps/filter/filters/layout/composers/page_markup.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {

void CPageComposer::WritePage(PageSender& sender, const std::optional<CFilterTicket>& source,
                              const TicketChanges& changes) {
    placement_.ClipToContent();
    const auto page =
        sender.Parts().CreateFixedPage(placement_.Frame().size, [this](CMarkupWriter& out) { WriteBody(out); });
    CopyResourcesTo(*page.Get());
    sender.Send(*page.Get(), source, changes);
}

// A page whose markup cannot be placed fails the job, rather than going missing from it unnoticed.
void CPaperSizeComposer::WritePage(PageSender& sender, const std::optional<CFilterTicket>& source,
                                   const TicketChanges& changes) {
    Placement().ClipToContent();
    RewritePlaced(Page(), Placement());
    sender.Send(Page(), source, changes);
}

void CPaperSizeComposer::WriteBody(CMarkupWriter& out) const {
    CopyAsCell(Page(), Placement(), out);
}

void CPaperSizeComposer::CopyResourcesTo(IFixedPage& page) const {
    CopyPageResources(Page(), page);
}

}  // namespace orbelis::xps
