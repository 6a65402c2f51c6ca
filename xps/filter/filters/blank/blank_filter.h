// Leaves blank pages out of the job. The parts around the pages wait for their first page that stays, so that a
// document of blank pages vanishes whole; a job that has no page left is cancelled.
#pragma once

#include "xps/filter/filters/blank/blank_page_test.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CBlankFilter final : public CXpsFilter {
    void OnXpsDocument(IXpsDocument& document) override { heldPackage_ = &document; }
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedDocument(IFixedDocument& document) override;
    void OnFixedPage(IFixedPage& page) override;
    void OnEndOfParts() override;

    void SendHeldParts();

    bool enabled_ = false;
    bool hasSentPage_ = false;
    CDictionaryVisibilityTable dictionaries_;
    ComPtr<IXpsDocument> heldPackage_;
    ComPtr<IFixedDocumentSequence> heldSequence_;
    ComPtr<IFixedDocument> heldDocument_;
};

}  // namespace orbelis::xps
