// The system's "ask for the size, allocate, ask again", written once.
#pragma once

#include <windows.h>

#include <optional>

#include "base/bytes.h"

namespace orbelis {

/// Calls `ask(BYTE* buffer, DWORD size, DWORD* needed) -> bool` until the buffer is large enough, and answers the
/// buffer. It may be larger than needed, and may hold pointers into itself: move it, never copy it.
template <class Ask>
std::optional<Bytes> QuerySized(Ask&& ask) {
    constexpr DWORD kFirstGuess = 1024;
    constexpr int kAttempts = 4;  // another process may let the data grow between two calls
    Bytes buffer(kFirstGuess);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        DWORD needed = 0;
        if (ask(buffer.data(), static_cast<DWORD>(buffer.size()), &needed)) return buffer;
        if (needed <= buffer.size()) break;
        buffer.resize(needed);
    }
    return std::nullopt;
}

}  // namespace orbelis
