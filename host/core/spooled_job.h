// A job in the printer's queue, and the document events that Windows sends the plug-in for it. Only the events that
// the plug-in's filter names are sent. A failure is thrown as CXDException.
#pragma once

#include <vector>

#include "host/core/driver_core.h"
#include "host/queue/queued_job.h"

namespace orbelis::host {

class SpooledJob {
public:
    SpooledJob(DriverCore& core, const DevMode& settings, std::wstring documentName);

    DWORD Id() const { return job_.Id(); }

    /// The events of a one-page job that is drawn into `dc`.
    void RunGdiEvents(HDC dc);

    /// The events of a one-page XPS job. Answers the job's ticket as the plug-in wants it.
    Bytes RunXpsEvents(ByteView ticket);

private:
    void QueryFilter(HDC dc);
    void Send(HDC dc, int event, void* input = nullptr, ULONG inputSize = 0, void** output = nullptr);

    DriverCore& core_;
    DevMode settings_;
    QueuedJob job_;
    std::vector<DWORD> wantedEvents_;
};

}  // namespace orbelis::host
