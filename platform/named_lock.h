// A lock that all processes of the session share by its name. A thread may take it again while it holds it.
#pragma once

#include "base/owner.h"

namespace orbelis {

/// Waits without a limit. When the mutex cannot be made, the work goes on without it.
class NamedLock {
public:
    explicit NamedLock(const wchar_t* name) noexcept : mutex_(CreateMutexW(nullptr, FALSE, name)) {
        // A mutex whose owner died is ours as well.
        if (mutex_ && WaitForSingleObject(mutex_.Get(), INFINITE) == WAIT_FAILED) mutex_.Reset();
    }

    ~NamedLock() {
        if (mutex_) ReleaseMutex(mutex_.Get());
    }

private:
    UniqueHandle mutex_;
};

}  // namespace orbelis
