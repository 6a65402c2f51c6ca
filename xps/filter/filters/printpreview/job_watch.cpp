#include "xps/filter/filters/printpreview/job_watch.h"

#include "base/guard.h"
#include "platform/spooler.h"

namespace orbelis::xps {

bool JobWatch::IsAlive() const {
    constexpr DWORD kGone = JOB_STATUS_DELETING | JOB_STATUS_DELETED;
    constexpr DWORD kRetained = 0x2000;  // JOB_STATUS_RETAINED, which the toolchain lacks
    // A retained job that is printing may show an error and still be printed.
    constexpr DWORD kStillPrinting = kRetained | JOB_STATUS_PRINTING;
    const DWORD status = Guard(DWORD{0}, [this] {
        const auto job = QueryJob(printer, id);
        return job ? job->Status : 0;
    });
    const bool failed = (status & JOB_STATUS_ERROR) && (status & kStillPrinting) != kStillPrinting;
    return !(status & kGone) && !failed;
}

}  // namespace orbelis::xps
