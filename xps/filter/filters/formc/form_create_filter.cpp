#include "xps/filter/filters/formc/form_create_filter.h"

#include <utility>

#include "base/guard.h"
#include "xps/filter/filters/formc/form_capture.h"
#include "xps/filter/filters/formc/form_writer.h"

namespace orbelis::xps {

// A ticket that cannot be read must not cost a job that is to be printed any of its parts.
void CFormCreateFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    const HRESULT read = GuardResult([&] { ReadCreateSettings(Tickets().SetJobTicket(sequence)); });
    const auto document = std::exchange(heldDocument_, nullptr);
    if (settings_.create) {
        if (FAILED(read) || settings_.fileName.empty()) throw CXDException(kJobCancelled);
        return;
    }
    if (document) Send(*document.Get());
    Send(sequence);
}

void CFormCreateFilter::OnFixedDocument(IFixedDocument& document) {
    if (!settings_.create) return Send(document);
    if (FAILED(GuardResult([&] { Tickets().SetDocumentTicket(document); }))) throw CXDException(kJobCancelled);
}

void CFormCreateFilter::OnFixedPage(IFixedPage& page) {
    if (!settings_.create) return Send(page);
    Guard([&] { CreateForm(page); });
    throw CXDException(kJobCancelled);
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
