/*
 * Stands between one filter and the two queues beside it: the filter takes parts from input_ and
 * its finished ones go to output_. Initialize must succeed before Run is called. The filter's
 * reads, sends and requests for new parts run inside the job's Serve, where the observer is told
 * first and can refuse them. Failures reach onShutdown_ through RequestShutdown.
 */
#include "host/pipeline/filter_station.h"

#include "base/encoding.h"
#include "host/package/part_name.h"
#include "host/pipeline/part.h"
#include "platform/error_description.h"

namespace orbelis::host {

bool FilterStation::Initialize(IPrintPipelineFilter& filter, IPrintPipelinePropertyBag& properties) noexcept {
    const HRESULT result = filter.InitializeFilter(this, &properties, this);
    if (FAILED(result)) RequestShutdown(result, nullptr);
    return SUCCEEDED(result);
}

void FilterStation::Run(IPrintPipelineFilter& filter) noexcept {
    HRESULT result = filter.StartOperation();
    // A filter that reports success but leaves parts unread has dropped some of the job, so this
    // counts as a failure.
    if (SUCCEEDED(result) && !input_.IsDrained()) result = E_ABORT;
    if (FAILED(result)) RequestShutdown(result, nullptr);
    // Not at CloseSender, which a filter that has failed also calls: the next must not take the job for whole.
    output_.Close();
}

HRESULT FilterStation::RequestReader(void** reader) {
    return QueryInterface(__uuidof(IXpsDocumentProvider), reader);
}

HRESULT FilterStation::RequestWriter(void** writer) {
    return QueryInterface(__uuidof(IXpsDocumentConsumer), writer);
}

HRESULT FilterStation::GetXpsPart(IUnknown** part) {
    if (!part) return E_POINTER;
    *part = nullptr;
    return job_->Serve([&] {
        // Before Pop, so that a call that the observer refuses takes nothing from the queue.
        job_->Observe(PipelineCall::GetXpsPart, {});
        ComPtr<IUnknown> next = input_.Pop();
        lastPart_ = Part::From(next.Get());
        *part = next.Detach();
        return S_OK;
    });
}

HRESULT FilterStation::Send(IUnknown* object) {
    if (!object) return E_POINTER;
    return job_->Serve([&] {
        const ComPtr<Part> part = Part::From(object);
        job_->Observe(PipelineCall::SendPart, part ? std::string_view(part->Name()) : std::string_view());
        // The part is not queued, and the filter can send it again once its stream is closed.
        if (part && !part->IsComplete()) return E_PENDING;
        output_.Push(object);
        return S_OK;
    });
}

HRESULT FilterStation::SendOwn(IUnknown* object) {
    // The typed methods accept only the pipeline's own parts; null goes on to Send, which answers
    // E_POINTER.
    return object && !Part::From(object) ? E_INVALIDARG : Send(object);
}

HRESULT FilterStation::GetNewEmptyPart(const wchar_t* uri, REFIID iid, void** part, IPrintWriteStream** stream) {
    if (!uri || !part || !stream) return E_POINTER;
    *part = nullptr;
    *stream = nullptr;
    return job_->Serve([&] {
        std::string name = ResolvePartName(kPackageRoot, ToUtf8(uri));
        job_->Observe(PipelineCall::GetNewEmptyPart, name);
        if (name.empty()) return E_INVALIDARG;
        const ComPtr<Part> created = Part::New(job_, iid, std::move(name));
        *stream = created->OpenWriteStream().Detach();
        return created->QueryInterface(iid, part);
    });
}

HRESULT FilterStation::RequestShutdown(HRESULT reason, IImgErrorInfo*) {
    // One failure can arrive twice: by the filter's own call, and again from Run when
    // StartOperation returns it.
    return GuardResult([&] { onShutdown_(reason, TakeErrorDescription(reason), lastPart_.Get()); });
}

}  // namespace orbelis::host
