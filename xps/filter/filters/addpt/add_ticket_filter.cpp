#include "xps/filter/filters/addpt/add_ticket_filter.h"

namespace orbelis::xps {

void CAddTicketFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    jobTicket_ = FindTicketPart(sequence);
    Send(sequence);
}

// A part that refuses the ticket still inherits its settings, so neither hook fails the job for that.
void CAddTicketFilter::OnFixedDocument(IFixedDocument& document) {
    documentTicket_ = FindTicketPart(document);
    if (!documentTicket_ && jobTicket_) document.SetPrintTicket(jobTicket_.Get());
    Send(document);
}

void CAddTicketFilter::OnFixedPage(IFixedPage& page) {
    const auto& inherited = documentTicket_ ? documentTicket_ : jobTicket_;
    if (!FindTicketPart(page) && inherited) page.SetPrintTicket(inherited.Get());
    Send(page);
}

}  // namespace orbelis::xps
