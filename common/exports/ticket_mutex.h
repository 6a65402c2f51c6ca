// The mutex that all processes of the session hold while they convert a ticket or call the rendering library's ticket
// procedures, whose working state has no lock of its own.
#pragma once

#include "base/owner.h"

namespace orbelis {

/// Waits without a limit. When the mutex cannot be made, the work goes on without it.
class TicketMutexLock {
public:
    TicketMutexLock() noexcept : mutex_(CreateMutexW(nullptr, FALSE, L"ORBELIS_XPS_MUTEX")) {
        // A mutex whose owner died is ours as well.
        if (mutex_ && WaitForSingleObject(mutex_.Get(), INFINITE) == WAIT_FAILED) mutex_.Reset();
    }

    ~TicketMutexLock() {
        if (mutex_) ReleaseMutex(mutex_.Get());
    }

private:
    UniqueHandle mutex_;
};

}  // namespace orbelis
