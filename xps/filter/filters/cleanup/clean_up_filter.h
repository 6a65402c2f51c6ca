// Takes the driver's private settings out of every PrintTicket, once the feature filters have read them, and gives the
// job the name that it has in the spooler.
#pragma once

#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CCleanUpFilter final : public CXpsFilter {
public:
    CCleanUpFilter() : CXpsFilter(L"CleanUp") {}

private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedDocument(IFixedDocument& document) override;
    void OnFixedPage(IFixedPage& page) override;

    template <class Part>
    void CleanAndSend(Part& part);
    std::wstring GetJobDocumentName() const;

    bool enabled_ = true;
    TicketMemo<CFilterTicket> cleaned_;
};

}  // namespace orbelis::xps
