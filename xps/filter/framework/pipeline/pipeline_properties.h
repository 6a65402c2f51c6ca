// What the pipeline's property bag tells about the job. A property that is missing throws CXDException with the bag's
// result; one of another type than the pipeline gives, with DISP_E_TYPEMISMATCH. Handles are lent by the pipeline and
// must not be closed.
#pragma once

#include <optional>
#include <string>

#include "base/com.h"
#include "platform/filter_pipeline.h"

namespace orbelis::xps {

class PipelineProperties {
public:
    explicit PipelineProperties(IPrintPipelinePropertyBag& bag) : bag_(&bag) {}

    /// The stream comes from the object that the pipeline gives.
    ComPtr<IUnknown> PerUserPrintTicket() const;
    static ComPtr<IPrintReadStream> OpenPerUserPrintTicket(IUnknown& ticket);
    std::wstring PrinterName() const;
    HANDLE PrinterHandle() const;
    DWORD PrintJobId() const;
    HANDLE UserSecurityToken() const;
    /// Nothing when the pipeline gives no token.
    std::optional<HANDLE> FindUserSecurityToken() const;

private:
    ComPtr<IPrintPipelinePropertyBag> bag_;
};

}  // namespace orbelis::xps
