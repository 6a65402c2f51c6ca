// The tail of the pipeline: stores what the last filter sends. A page is written when it arrives, with those of its
// resources that are new; the sequence and the documents list what was sent, and a document without pages is left out.
#pragma once

#include "host/package/package_writer.h"
#include "host/pipeline/job_context.h"
#include "host/pipeline/part_queue.h"

namespace orbelis::host {

/// Returns when the queue ends, and leaves the Commit to the caller. The thread must be in a COM apartment.
/// Throws PackageError. With `packPagesAhead`, for parts that filters send, a thread of its own packs the pages that
/// they wrote while the writer stores the parts before them.
void WriteJob(const PackageReader& input, PartQueue& queue, PackageWriter& output, bool checkMarkup,
              bool packPagesAhead);

}  // namespace orbelis::host
