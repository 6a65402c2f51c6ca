// Whether the spooler still means to print a job: a job that is deleted, or has failed, is not worth waiting for.
#pragma once

#include <windows.h>

namespace orbelis::xps {

struct JobWatch {
    HANDLE printer = nullptr;  ///< lent by the pipeline
    DWORD id = 0;

    /// A job that the spooler tells nothing of counts as alive.
    bool IsAlive() const;
};

}  // namespace orbelis::xps
