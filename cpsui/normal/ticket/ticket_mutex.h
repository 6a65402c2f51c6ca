// The mutex that all processes of the session hold while they convert a ticket or call the rendering library's ticket
// procedures, whose working state has no lock of its own.
#pragma once

#include "platform/named_lock.h"

namespace orbelis {

struct TicketMutexLock : NamedLock {
    TicketMutexLock() noexcept : NamedLock(L"ORBELIS_XPS_MUTEX") {}
};

}  // namespace orbelis
