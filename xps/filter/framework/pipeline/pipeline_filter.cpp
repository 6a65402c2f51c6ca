#include "xps/filter/framework/pipeline/pipeline_filter.h"

#include "base/guard.h"

namespace orbelis::xps {

HRESULT CPipelineFilter::InitializeFilter(IInterFilterCommunicator* communicator, IPrintPipelinePropertyBag* properties,
                                          IPrintPipelineManagerControl* control) {
    return GuardResult([&] {
        if (!communicator || !properties || !control) {
            ReportError(E_POINTER);
            return E_POINTER;
        }
        communicator_ = communicator;
        properties_ = PipelineProperties(*properties);
        control_ = control;
        return S_OK;
    });
}

HRESULT CPipelineFilter::ShutdownOperation() {
    shutDown_ = true;
    return GuardResult([this] { ReportFinished(); });
}

IInterFilterCommunicator& CPipelineFilter::Communicator() const {
    if (!communicator_) throw CXDException(E_PENDING);
    return *communicator_.Get();
}

const PipelineProperties& CPipelineFilter::Properties() const {
    if (!properties_) throw CXDException(E_PENDING);
    return *properties_;
}

// Both properties are read before the ticket's stream is asked for.
void CPipelineFilter::LoadBaseTicket() {
    const ComPtr<IUnknown> ticket = Properties().PerUserPrintTicket();
    const std::wstring printer = Properties().PrinterName();
    const auto stream = PipelineProperties::OpenPerUserPrintTicket(*ticket.Get());
    if (printer.empty()) throw CXDException(E_INVALIDARG);
    tickets_.SetBaseTicket(*stream.Get());
}

void CPipelineFilter::ReportFinished() {
    if (control_ && !finished_.exchange(true)) control_->FilterFinished();
}

void CPipelineFilter::ReportError(HRESULT reason) {
    if (control_) control_->RequestShutdown(reason, nullptr);
}

}  // namespace orbelis::xps
