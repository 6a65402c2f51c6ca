#include "xps/filter/framework/pipeline/xps_filter.h"

#include "base/format.h"
#include "base/guard.h"
#include "platform/error_description.h"
#include "platform/impersonation.h"
#include "platform/os_version.h"
#include "platform/spooler.h"
#include "platform/xml_reader.h"
#include "xps/filter/framework/markup/markup_copier.h"

namespace orbelis::xps {
namespace {

bool IsOsVersion6PlusWithoutServicePack() {
    const OsVersion version = QueryOsVersion();
    return version.major >= 6 && !version.hasServicePack;
}

}  // namespace

HRESULT CXpsFilter::StartOperation() {
    const HRESULT result = GuardResult([this] {
        const ComApartment apartment;
        ThrowIfFailed(apartment.Result());
        XmlReaderPool readers;
        if (!ConnectReaderWriter()) return AbortJob(E_FAIL);
        LoadBaseTicket();
        const ScopeExit close([this] { writer_->CloseSender(); });
        return FilterJob();
    });
    ReportFinished();
    return result;
}

void CXpsFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    Tickets().SetJobTicket(sequence);
    Send(sequence);
}

void CXpsFilter::OnFixedDocument(IFixedDocument& document) {
    Tickets().SetDocumentTicket(document);
    Send(document);
}

void CXpsFilter::RunPartLoop() {
    while (const auto part = NextPart()) Dispatch(*part.Get());
}

ComPtr<IUnknown> CXpsFilter::NextPart() {
    ComPtr<IUnknown> part;
    ThrowIfFailed(reader_->GetXpsPart(&part));
    if (IsFinished()) part.Reset();
    return part;
}

void CXpsFilter::Dispatch(IUnknown& part) {
    if (const auto xpsDocument = TryQuery<IXpsDocument>(&part)) return OnXpsDocument(*xpsDocument.Get());
    if (const auto sequence = TryQuery<IFixedDocumentSequence>(&part)) return OnFixedDocumentSequence(*sequence.Get());
    if (const auto document = TryQuery<IFixedDocument>(&part)) return OnFixedDocument(*document.Get());
    if (const auto page = TryQuery<IFixedPage>(&part)) return OnFixedPage(*page.Get());
    ThrowIfFailed(writer_->SendXpsUnknown(&part));
}

void CXpsFilter::Send(IXpsDocument& document) {
    ThrowIfFailed(writer_->SendXpsDocument(&document));
}

void CXpsFilter::Send(IFixedDocumentSequence& sequence) {
    ThrowIfFailed(writer_->SendFixedDocumentSequence(&sequence));
}

void CXpsFilter::Send(IFixedDocument& document) {
    ThrowIfFailed(writer_->SendFixedDocument(&document));
}

void CXpsFilter::Send(IFixedPage& page) {
    ThrowIfFailed(writer_->SendFixedPage(&page));
}

void CXpsFilter::SendPageAndClearList(IFixedPage* page, std::vector<std::wstring>& list) {
    list.clear();
    if (!page) throw CXDException(E_POINTER);
    Send(*page);
}

// False when the neighbours speak in streams, not in XPS parts.
bool CXpsFilter::ConnectReaderWriter() {
    ComPtr<IUnknown> reader;
    ComPtr<IUnknown> writer;
    ThrowIfFailed(Communicator().RequestReader(reinterpret_cast<void**>(reader.GetAddressOf())));
    ThrowIfFailed(Communicator().RequestWriter(reinterpret_cast<void**>(writer.GetAddressOf())));
    reader_ = TryQuery<IXpsDocumentProvider>(reader.Get());
    writer_ = TryQuery<IXpsDocumentConsumer>(writer.Get());
    if (!reader_ || !writer_) return false;
    resources_.emplace(parts_.emplace(*writer_.Get(), filterWord_));
    return true;
}

HRESULT CXpsFilter::FilterJob() {
    const HRESULT result = GuardResult([this] {
        RunPartLoop();
        OnEndOfParts();
    });
    return FAILED(result) ? HandleFailure(result) : result;
}

HRESULT CXpsFilter::HandleFailure(HRESULT failure) {
    // Markup read where its part was not at hand: refused all the same, in words and not as the reader's result.
    if (failure == kXmlTooDeep) {
        failure = kRefusedMarkup;
        SetErrorDescription(failure, Format(L"its elements are nested more than %d deep", kMaxXmlDepth));
    }
    // The job has failed already and says why; what a filter's own clean-up throws would only hide that.
    Guard([&] { OnJobEndedEarly(failure); });
    if (IsFinished()) return S_OK;
    if (failure != kJobCancelled) return AbortJob(failure);
    DrainParts();
    ReportError(failure);
    return failure;
}

// The manager is told of every failed job that is not deleted. A job that stays in the spooler would otherwise end as
// if it had printed, with the pages that did not get through lost without an error.
HRESULT CXpsFilter::AbortJob(HRESULT failure) {
    if (IsOsVersion6PlusWithoutServicePack()) {
        std::optional<SpooledJob> job;
        const HRESULT read = GuardResult([&] { job = FindSpooledJob(); });
        if (job && Guard(false, [&] { return DeleteJob(*job); })) return S_OK;
        ReportError(failure);
        return FAILED(read) ? read : failure;
    }
    ReportError(failure);
    return failure;
}

void CXpsFilter::DrainParts() {
    ComPtr<IUnknown> part;
    while (SUCCEEDED(reader_->GetXpsPart(part.ReleaseAndGetAddressOf())) && part) {
    }
}

CXpsFilter::SpooledJob CXpsFilter::FindSpooledJob() const {
    return {Properties().FindUserSecurityToken(), Properties().PrinterHandle(), Properties().PrintJobId()};
}

// A token that the pipeline gives but the system will not impersonate leaves the job undeleted, and the failure goes to
// the manager instead: the job is never deleted with the rights of the service in place of the user's.
bool CXpsFilter::DeleteJob(const SpooledJob& job) {
    std::optional<Impersonation> user;
    if (job.user) user.emplace(*job.user);
    return ControlJob(job.printer, job.id, JOB_CONTROL_DELETE);
}

}  // namespace orbelis::xps
