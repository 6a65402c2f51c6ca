// The bounded queue between two stages of the pipeline, each on its own thread.
#pragma once

#include <deque>

#include "base/com.h"
#include "base/native_lock.h"

namespace orbelis::host {

class PartQueue {
public:
    /// Waits while the queue is full. Throws CXDException: E_ABORT after Abort, E_UNEXPECTED after Close.
    void Push(ComPtr<IUnknown> part);

    /// Waits while the queue is empty; null after the last part. Throws CXDException(E_ABORT) after Abort, so that no
    /// filter takes a broken job for a whole one.
    ComPtr<IUnknown> Pop();

    void Close();

    /// Drops what is queued and ends every wait.
    void Abort();

    /// Whether the receiver has taken every part.
    bool IsDrained() const;

private:
    mutable NativeLock lock_;
    NativeCondition changed_;
    std::deque<ComPtr<IUnknown>> parts_;
    bool closed_ = false;
    bool aborted_ = false;
    bool drained_ = false;
};

}  // namespace orbelis::host
