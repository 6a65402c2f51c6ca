// The guards that stand at every border to the system: exports, COM methods, dialog procedures, SAX handlers and
// other callbacks. The toolchain cannot unwind through foreign frames, so an exception that passed one would end the
// application that is printing.
#pragma once

#include <new>
#include <type_traits>

#include "base/exception.h"

namespace orbelis {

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
        return exception.Result();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

/// Runs `body` and answers `onFailure` when it throws.
template <class Result, class Body>
Result Guard(Result onFailure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return onFailure;
    }
}

/// For a border that has no way to report a failure.
template <class Body>
void Guard(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

}  // namespace orbelis
