// What one filter sees of the pipeline: the communicator, its reader and writer, and the manager.
// A part must be whole when it is sent: one whose write stream is still open is refused with E_PENDING.
#pragma once

#include <functional>
#include <string>

#include "base/unknown_base.h"
#include "host/pipeline/job_context.h"
#include "host/pipeline/part.h"
#include "host/pipeline/part_queue.h"
#include "platform/filter_pipeline.h"

namespace orbelis::host {

class FilterStation final : public CUnknownBase<IInterFilterCommunicator, IXpsDocumentProvider, IXpsDocumentConsumer,
                                                IPrintPipelineManagerControl> {
public:
    /// Told why the filter wants the job to end: the result, the filter's own words (often none), and the last part
    /// that it took (null before the first).
    using ShutdownHandler = std::function<void(HRESULT reason, const std::wstring& words, const Part* part)>;

    FilterStation(SharedContext job, PartQueue& input, PartQueue& output, ShutdownHandler onShutdown)
        : job_(std::move(job)), input_(input), output_(output), onShutdown_(std::move(onShutdown)) {}

    /// A failure ends the job.
    bool Initialize(IPrintPipelineFilter& filter, IPrintPipelinePropertyBag& properties) noexcept;

    /// Runs the filter to its end, on its own thread. A filter that gives up without a word is reported all the same.
    void Run(IPrintPipelineFilter& filter) noexcept;

    STDMETHODIMP RequestReader(void** reader) override;
    STDMETHODIMP RequestWriter(void** writer) override;

    STDMETHODIMP GetXpsPart(IUnknown** part) override;

    STDMETHODIMP SendXpsUnknown(IUnknown* part) override { return Send(part); }
    STDMETHODIMP SendXpsDocument(IXpsDocument* document) override { return SendOwn(document); }
    STDMETHODIMP SendFixedDocumentSequence(IFixedDocumentSequence* sequence) override { return SendOwn(sequence); }
    STDMETHODIMP SendFixedDocument(IFixedDocument* document) override { return SendOwn(document); }
    STDMETHODIMP SendFixedPage(IFixedPage* page) override { return SendOwn(page); }
    STDMETHODIMP CloseSender() override { return S_OK; }
    STDMETHODIMP GetNewEmptyPart(const wchar_t* uri, REFIID iid, void** part, IPrintWriteStream** stream) override;

    STDMETHODIMP RequestShutdown(HRESULT reason, IImgErrorInfo*) override;
    STDMETHODIMP FilterFinished() override { return S_OK; }

private:
    HRESULT Send(IUnknown* object);
    HRESULT SendOwn(IUnknown* object);

    SharedContext job_;
    PartQueue& input_;
    PartQueue& output_;
    ShutdownHandler onShutdown_;
    ComPtr<Part> lastPart_;
};

}  // namespace orbelis::host
