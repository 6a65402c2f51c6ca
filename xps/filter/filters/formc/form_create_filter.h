// Turns the first page of a job into an overlay form, in place of printing it. Such a job ends as cancelled once the
// form is made, and as failed, with words that name the form, when it is not; nothing of it reaches the next filter.
// Every other job passes untouched.
#pragma once

#include "xps/filter/framework/form/white_background.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

struct FormCreateSettings {
    bool create = false;
    std::wstring fileName;
    std::wstring overlayName;
    BackgroundRemoval removal = BackgroundRemoval::Off;
};

class CFormCreateFilter final : public CXpsFilter {
private:
    void OnXpsDocument(IXpsDocument& document) override { heldDocument_ = &document; }
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedDocument(IFixedDocument& document) override;
    void OnFixedPage(IFixedPage& page) override;

    void ReadCreateSettings(const CFilterTicket& ticket);
    void CreateForm(IFixedPage& page);
    [[noreturn]] void Fail(HRESULT failure, std::wstring_view reason) const;

    ComPtr<IXpsDocument> heldDocument_;  // until the job's ticket tells whether anything is sent
    FormCreateSettings settings_;
};

}  // namespace orbelis::xps
