// A job in the spooler, for filters and the plug-in to ask about. It holds no data.
#pragma once

#include <string>

#include "platform/spooler.h"

namespace orbelis::host {

class QueuedJob {
public:
    /// A printer that is not installed gets a queue without a driver, which only this job sees. Throws CXDException.
    QueuedJob(const std::wstring& printerName, std::wstring documentName, DEVMODEW* settings = nullptr);

    HANDLE Printer() const { return printer_.Get(); }
    DWORD Id() const { return id_; }

private:
    UniquePrinter printer_;
    DWORD id_ = 0;
};

}  // namespace orbelis::host
