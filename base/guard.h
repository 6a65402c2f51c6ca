// The guards that stand at every border to the system: exports, COM methods, dialog procedures, SAX handlers and
// other callbacks. The toolchain cannot unwind through foreign frames, so an exception that passed one would end the
// application that is printing.
//
// GCC 12 at -O2, given a guarded body that assigns a call's result straight to an aggregate of the caller (`view =
// Find();` with a std::string_view, a small struct, a std::optional), drops the aggregate's earlier value as a dead
// store, although the call may throw and the caller then reads that value. So the path of a failure tells the
// compiler that it reads what the body can reach.
#pragma once

#include <new>
#include <type_traits>

#include "base/exception.h"

namespace orbelis {
namespace guard_detail {

template <class Body>
void KeepWhatBodyReaches(Body& body) {
    asm volatile("" : : "g"(&body) : "memory");
}

}  // namespace guard_detail

/// Runs `body` and turns what it throws into an HRESULT. A body without a result answers S_OK.
template <class Body>
HRESULT GuardResult(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (const CXDException& exception) {
        guard_detail::KeepWhatBodyReaches(body);
        return exception.Result();
    } catch (const std::bad_alloc&) {
        guard_detail::KeepWhatBodyReaches(body);
        return E_OUTOFMEMORY;
    } catch (...) {
        guard_detail::KeepWhatBodyReaches(body);
        return E_FAIL;
    }
}

/// Runs `body` and answers `onFailure` when it throws.
template <class Result, class Body>
Result Guard(Result onFailure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        guard_detail::KeepWhatBodyReaches(body);
        return onFailure;
    }
}

/// For a border that has no way to report a failure.
template <class Body>
void Guard(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        guard_detail::KeepWhatBodyReaches(body);
    }
}

}  // namespace orbelis
