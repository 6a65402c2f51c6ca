// Gives documents and pages that have no PrintTicket the nearest one around them. It attaches the parts as they came,
// unread.
#pragma once

#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CAddTicketFilter final : public CXpsFilter {
private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedDocument(IFixedDocument& document) override;
    void OnFixedPage(IFixedPage& page) override;

    ComPtr<IPartPrintTicket> jobTicket_;
    ComPtr<IPartPrintTicket> documentTicket_;  // null when the document brought none
};

}  // namespace orbelis::xps
