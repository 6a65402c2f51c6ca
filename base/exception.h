// The one exception type of the package. It carries an HRESULT, is thrown by value and must be caught before it
// reaches code of the system: see base/guard.h.
#pragma once

#include <windows.h>

namespace orbelis {

/// HRESULT_FROM_WIN32(ERROR_NOT_FOUND): the ordinary answer of a look-up that finds nothing.
inline constexpr HRESULT kNotFound = static_cast<HRESULT>(0x80070490);

class CXDException {
public:
    explicit constexpr CXDException(HRESULT result) noexcept : result_(result) {}

    constexpr HRESULT Result() const noexcept { return result_; }

private:
    HRESULT result_;
};

/// Hands a success code back, so that the caller can still tell S_FALSE from S_OK.
inline HRESULT ThrowIfFailed(HRESULT result) {
    if (FAILED(result)) throw CXDException(result);
    return result;
}

/// The thread's last error as an HRESULT. Never a success, even when the call that failed set no error.
inline HRESULT LastErrorResult() noexcept {
    const DWORD error = GetLastError();
    return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

[[noreturn]] inline void ThrowLastError() {
    throw CXDException(LastErrorResult());
}

}  // namespace orbelis
