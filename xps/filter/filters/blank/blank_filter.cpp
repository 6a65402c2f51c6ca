#include "xps/filter/filters/blank/blank_filter.h"

namespace orbelis::xps {

void CBlankFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    constexpr std::wstring_view kFeature = L"JobQVdmDeleteBlankPaper";
    const CFilterTicket job = Tickets().SetJobTicket(sequence);
    if (Tickets().FindFeatureScope(kFeature, TicketScope::Job)) {
        enabled_ =
            IsFunctionByDriver(job.GetDeviceFunction(L"QVdmSaveBlankPaper")) && job.GetFeatureOption(kFeature) == L"ON";
    }
    heldSequence_ = &sequence;
    // A document still held belongs to the sequence before, and had no page that stayed.
    heldDocument_.Reset();
    if (!enabled_) SendHeldParts();
}

void CBlankFilter::OnFixedDocument(IFixedDocument& document) {
    Tickets().SetDocumentTicket(document);
    dictionaries_.clear();
    heldDocument_ = &document;
    if (!enabled_) SendHeldParts();
}

void CBlankFilter::OnFixedPage(IFixedPage& page) {
    if (enabled_) {
        // A page that is judged takes its ticket over the document's: one that cannot be read fails the job here.
        Tickets().SetPageTicket(page);
        if (IsBlankPage(page, dictionaries_)) return;
    }
    SendHeldParts();
    Send(page);
    hasSentPage_ = true;
}

// A last document that had only blank pages has vanished already. The job is cancelled only when no page at all was
// sent: cancelling it after pages of earlier documents went on would lose them.
void CBlankFilter::OnEndOfParts() {
    if (enabled_ && !hasSentPage_ && !IsShutDown()) throw CXDException(kJobCancelled);
}

void CBlankFilter::SendHeldParts() {
    if (const auto part = std::exchange(heldPackage_, nullptr)) Send(*part.Get());
    if (const auto part = std::exchange(heldSequence_, nullptr)) Send(*part.Get());
    if (const auto part = std::exchange(heldDocument_, nullptr)) Send(*part.Get());
}

}  // namespace orbelis::xps
