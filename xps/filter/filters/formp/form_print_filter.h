// Draws a stored form behind or in front of the pages that the job selects. Without a usable form the job prints as it
// is.
#pragma once

#include "xps/filter/filters/formp/form_reader.h"
#include "xps/filter/filters/formp/overlay_settings.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CFormPrintFilter final : public CXpsFilter {
public:
    CFormPrintFilter() : CXpsFilter(kFormFilterWord) {}

private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedPage(IFixedPage& page) override;

    CFormReader& GetPageForm() { return pageCount_ > 1 && otherForm_ ? *otherForm_ : mainForm_.value(); }
    void Overlay(IFixedPage& page, const CFormReader& form);

    int pageCount_ = 0;
    std::optional<OverlaySettings> settings_;
    std::optional<CFormReader> mainForm_;
    std::optional<CFormReader> otherForm_;
};

}  // namespace orbelis::xps
