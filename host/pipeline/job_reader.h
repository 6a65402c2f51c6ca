// The head of the pipeline: turns the input into the parts that the first filter gets. They are the package, the
// sequence, each document followed by its pages, and last, as unknown parts, the core properties and any resource that
// no page declares. Structure, story and signature parts mean nothing to a printer and are left behind.
#pragma once

#include <optional>
#include <string>

#include "host/pipeline/job_context.h"
#include "host/pipeline/part_queue.h"

namespace orbelis::host {

/// `ticket` replaces that of the sequence. The thread must be in a COM apartment. Throws PackageError.
void ReadJob(const SharedContext& job, const std::optional<std::string>& ticket, PartQueue& queue);

}  // namespace orbelis::host
