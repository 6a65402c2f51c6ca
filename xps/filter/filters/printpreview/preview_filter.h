// Diverts a job to the preview application, and then ends it as cancelled, so that nothing of it is printed.
#pragma once

#include "xps/filter/filters/printpreview/job_watch.h"
#include "xps/filter/filters/printpreview/preview_pipe.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CPreviewFilter final : public CXpsFilter {
public:
    CPreviewFilter() : CXpsFilter(L"PrintPreview") {}

private:
    void OnXpsDocument(IXpsDocument& document) override { heldDocument_ = &document; }
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedDocument(IFixedDocument& document) override;
    void OnFixedPage(IFixedPage& page) override;
    void OnEndOfParts() override;
    void OnJobEndedEarly(HRESULT) override;

    PipeAddress AddressFor(const CFilterTicket& job) const;
    void RemovePreviewFeature(IFixedDocumentSequence& sequence);
    bool IsJobAlive() const;

    ComPtr<IXpsDocument> heldDocument_;  // until the sequence's ticket tells where it is to go
    JobWatch watch_;
    std::optional<CPreviewPipe> pipe_;  // while the job is previewed
};

}  // namespace orbelis::xps
