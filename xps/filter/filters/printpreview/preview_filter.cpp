#include "xps/filter/filters/printpreview/preview_filter.h"

#include "base/format.h"
#include "base/guard.h"

namespace orbelis::xps {
namespace {

constexpr std::wstring_view kFeature = L"JobQVdmPrintPreviewForFilter";

// Printers that the client renders for have this in their pipeline's name, and their jobs' ids are unknown outside.
constexpr std::wstring_view kClientSideRendering = LR"(\\CSR|)";

bool IsPreviewAsked(const CFilterTicket& job) {
    const std::wstring option = job.GetFeatureOption(kFeature).value_or(L"OFF");
    if (option == L"OFF") return false;
    const auto id = job.GetDevmodePropertyString(L"QVdmPrinterJobIDForPreview");
    if (option != L"ON" || id == L"") throw CXDException(E_FAIL);
    return id.has_value();
}

// The ticket's texts name a key and a value that is then deleted, so each may be one step of a path and no more.
std::wstring_view PathStep(std::wstring_view text) {
    if (text.empty() || text.find_first_of(L"\\/") != text.npos) throw CXDException(E_FAIL);
    return text;
}

}  // namespace

void CPreviewFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    const CFilterTicket job = Tickets().SetJobTicket(sequence);
    if (!pipe_ && Tickets().FindFeatureScope(kFeature, TicketScope::Job) && IsPreviewAsked(job)) {
        const PipeAddress address = AddressFor(job);
        const HANDLE user = Properties().UserSecurityToken();
        RemovePreviewFeature(sequence);
        watch_ = {Properties().PrinterHandle(), Properties().PrintJobId()};
        pipe_.emplace(address, user, [this] { return IsJobAlive(); });
    }
    if (const auto document = std::exchange(heldDocument_, nullptr)) {
        pipe_ ? pipe_->SendXpsDocument(*document.Get()) : Send(*document.Get());
    }
    pipe_ ? pipe_->SendFixedDocumentSequence(sequence) : Send(sequence);
}

void CPreviewFilter::OnFixedDocument(IFixedDocument& document) {
    pipe_ ? pipe_->SendFixedDocument(document) : Send(document);
}

void CPreviewFilter::OnFixedPage(IFixedPage& page) {
    pipe_ ? pipe_->SendFixedPage(page) : Send(page);
}

void CPreviewFilter::OnEndOfParts() {
    if (!pipe_) return;
    const ScopeExit close([this] { pipe_.reset(); });
    IsJobAlive() ? pipe_->SendEndOfJob() : pipe_->SendAbort();
    throw CXDException(kJobCancelled);
}

void CPreviewFilter::OnJobEndedEarly(HRESULT) {
    // An application that has gone away cannot be told; the job ends all the same.
    if (pipe_) Guard([this] { pipe_->SendAbort(); });
    pipe_.reset();
}

PipeAddress CPreviewFilter::AddressFor(const CFilterTicket& job) const {
    const std::wstring pipelineName = Properties().PrinterName();
    std::wstring printer = job.GetDevmodePropertyString(L"QVdmPrinterName").value_or(L"");
    if (printer.empty()) printer = pipelineName;
    const size_t cut = printer.rfind(L'\\');
    const std::wstring tail = cut == printer.npos ? printer : printer.substr(cut + 1);
    if (!pipelineName.starts_with(kClientSideRendering)) return {Format(L"%s%d", tail, Properties().PrintJobId())};

    const std::wstring head = printer.substr(0, cut);
    const std::wstring server = head.substr(std::min<size_t>(2, head.size()));
    const std::wstring vendor = job.GetDevmodePropertyString(L"QVdmRegistryKeySetting").value_or(L"Orbelis");
    return {std::wstring(PathStep(tail)),
            Format(LR"(Software\%s\Print Preview\%s)", PathStep(vendor), PathStep(server))};
}

// The application prints the job with this ticket, which must not then be previewed again.
void CPreviewFilter::RemovePreviewFeature(IFixedDocumentSequence& sequence) {
    Guard([&] {
        CFilterTicket ticket = Tickets().LoadOwnTicket(sequence).value();
        ticket.RemoveFeatures(DevmodeName(kFeature));
        SetPartPrintTicket(sequence, ticket);
    });
}

bool CPreviewFilter::IsJobAlive() const {
    return !IsShutDown() && watch_.IsAlive();
}

}  // namespace orbelis::xps
