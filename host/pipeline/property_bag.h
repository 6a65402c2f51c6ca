// The pipeline's property bag: "PerUserPrintTicket", "PrinterName", "PrintJobId", "PrinterHandle" and
// "UserSecurityToken". The token is that of this process.
#pragma once

#include "host/pipeline/job_context.h"
#include "platform/filter_pipeline.h"

namespace orbelis::host {

ComPtr<IPrintPipelinePropertyBag> MakePropertyBag(SharedContext job, const JobRequest& request);

}  // namespace orbelis::host
