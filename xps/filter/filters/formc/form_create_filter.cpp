#include "xps/filter/filters/formc/form_create_filter.h"

#include <utility>

#include "base/guard.h"
#include "platform/error_description.h"
#include "xps/filter/filters/formc/form_capture.h"
#include "xps/filter/filters/formc/form_writer.h"

namespace orbelis::xps {

// A ticket that cannot be read must not cost a job that is to be printed any of its parts. With the create flag clear,
// the writer's failures end the job, where they would have lost a part without a word.
void CFormCreateFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    const HRESULT read = GuardResult([&] { ReadCreateSettings(Tickets().SetJobTicket(sequence)); });
    const auto document = std::exchange(heldDocument_, nullptr);
    if (settings_.create) {
        if (FAILED(read)) Fail(read, L"the job's ticket cannot be read");
        if (settings_.fileName.empty()) Fail(E_INVALIDARG, L"the form to be made has no file name");
        return;
    }
    if (document) Send(*document.Get());
    Send(sequence);
}

void CFormCreateFilter::OnFixedDocument(IFixedDocument& document) {
    if (!settings_.create) return Send(document);
    const HRESULT read = GuardResult([&] { Tickets().SetDocumentTicket(document); });
    if (FAILED(read)) Fail(read, L"the document's ticket cannot be read");
}

// A capture that failed is no success: the user is told which form was not made, and why.
void CFormCreateFilter::OnFixedPage(IFixedPage& page) {
    if (!settings_.create) return Send(page);
    const HRESULT made = GuardResult([&] { CreateForm(page); });
    if (FAILED(made)) Fail(made, L"");
    throw CXDException(kJobCancelled);
}

void CFormCreateFilter::Fail(HRESULT failure, std::wstring_view reason) const {
    std::wstring description = L"the form \"" + settings_.fileName + L"\" is not made";
    if (!reason.empty()) description.append(L": ").append(reason);
    ThrowDescribed(failure, description);
}

void CFormCreateFilter::ReadCreateSettings(const CFilterTicket& ticket) {
    settings_ = {};
    settings_.create = IsFunctionByDriver(ticket.GetDeviceFunction(L"QVdmOverlay")) &&
                       ticket.GetFeatureOption(L"JobQVdmOverlayCreate") == L"ON";
    if (!settings_.create) return;
    settings_.fileName = ticket.GetScoredPropertyString(L"JobQVdmOverlayFileName", L"Ref").value_or(L"");
    settings_.overlayName = ticket.GetScoredPropertyString(L"JobQVdmOverlayOverlayName", L"Ref").value_or(L"");
    settings_.removal = ReadBackgroundRemoval(ticket);
}

// The page is read under the process's own account, and only then written under the user's.
void CFormCreateFilter::CreateForm(IFixedPage& page) {
    const FormFileHeader header = MakeHeader(settings_.overlayName, Tickets().SetPageTicket(page));
    const HANDLE user = Properties().UserSecurityToken();
    WriteFormFile(settings_.fileName, user, header, CapturePage(page, settings_.removal));
}

}  // namespace orbelis::xps
