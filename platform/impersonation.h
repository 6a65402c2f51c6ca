// Runs the thread under a user's account for as long as it lives.
#pragma once

#include <windows.h>

#include "base/exception.h"

namespace orbelis {

class [[nodiscard]] Impersonation {
public:
    /// Throws CXDException when the system refuses, so that the work is never done under the service's own account
    /// instead.
    explicit Impersonation(HANDLE token) {
        if (!ImpersonateLoggedOnUser(token)) ThrowLastError();
    }
    Impersonation(const Impersonation&) = delete;
    Impersonation& operator=(const Impersonation&) = delete;

    ~Impersonation() { RevertToSelf(); }
};

}  // namespace orbelis
