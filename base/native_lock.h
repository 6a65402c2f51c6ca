// The system's slim lock and condition variable. Those of this toolchain's standard library are built on kernel
// objects, and under Wine every wait on one, and every wake of a waiter, is a request to the server. A job hands every
// page from thread to thread a dozen times, and its threads read the same archive.
#pragma once

#include <windows.h>

namespace orbelis {

class NativeLock {
public:
    void lock() { AcquireSRWLockExclusive(&lock_); }
    void unlock() { ReleaseSRWLockExclusive(&lock_); }

private:
    friend class NativeCondition;

    SRWLOCK lock_ = SRWLOCK_INIT;
};

class NativeCondition {
public:
    /// The caller holds `lock`.
    template <class Predicate>
    void Wait(NativeLock& lock, Predicate isMet) {
        while (!isMet()) SleepConditionVariableSRW(&condition_, &lock.lock_, INFINITE, 0);
    }

    void WakeAll() { WakeAllConditionVariable(&condition_); }

private:
    CONDITION_VARIABLE condition_ = CONDITION_VARIABLE_INIT;
};

}  // namespace orbelis
