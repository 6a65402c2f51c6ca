// The streams through which filters read and write parts. `part` is the name that the job's observer is told.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/pipeline/job_context.h"
#include "platform/filter_pipeline.h"

namespace orbelis::host {

ComPtr<IPrintReadStream> MakeReadStream(SharedContext job, std::string part, SharedBytes bytes);

/// Over a part of the input as its entry lies in the archive: see ReadStream. A ticket is unpacked through the job's
/// TicketBytes.
ComPtr<IPrintReadStream> MakeReadStream(SharedContext job, std::string part, PackedBytes packed, bool ticket);

/// Called once: with the bytes at Close, or with nothing when the stream is released without it.
using WriteCompletion = std::function<void(std::optional<std::string> bytes)>;

ComPtr<IPrintWriteStream> MakeWriteStream(SharedContext job, std::string part, WriteCompletion complete);

}  // namespace orbelis::host
