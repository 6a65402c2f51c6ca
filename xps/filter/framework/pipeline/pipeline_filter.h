// A filter's dealings with the pipeline's manager: what it is given, and how it reports back.
//
// ShutdownOperation may come on another thread while the filter runs; all else belongs to the pipeline's thread.
// The manager hears exactly once that the filter has finished, from the destructor at the latest.
#pragma once

#include <atomic>
#include <optional>

#include "base/unknown_base.h"
#include "platform/filter_pipeline.h"
#include "xps/filter/framework/pipeline/pipeline_properties.h"
#include "xps/filter/framework/ticket/ticket_scopes.h"

namespace orbelis::xps {

class CPipelineFilter : public CUnknownBase<IPrintPipelineFilter> {
public:
    HRESULT STDMETHODCALLTYPE InitializeFilter(IInterFilterCommunicator* communicator,
                                               IPrintPipelinePropertyBag* properties,
                                               IPrintPipelineManagerControl* control) final;
    HRESULT STDMETHODCALLTYPE ShutdownOperation() final;

protected:
    ~CPipelineFilter() override { ReportFinished(); }

    /// These two throw CXDException(E_PENDING) before InitializeFilter.
    IInterFilterCommunicator& Communicator() const;
    const PipelineProperties& Properties() const;

    CPrintTicketScopes& Tickets() { return tickets_; }
    void LoadBaseTicket();

    /// For a hook that takes long: the pipeline wants no more of this job.
    bool IsShutDown() const { return shutDown_; }
    bool IsFinished() const { return finished_; }
    void ReportFinished();
    /// Asks the manager to shut the pipeline down.
    void ReportError(HRESULT reason);

private:
    ComPtr<IInterFilterCommunicator> communicator_;
    ComPtr<IPrintPipelineManagerControl> control_;
    std::optional<PipelineProperties> properties_;
    CPrintTicketScopes tickets_;
    std::atomic<bool> finished_ = false;
    std::atomic<bool> shutDown_ = false;
};

}  // namespace orbelis::xps
