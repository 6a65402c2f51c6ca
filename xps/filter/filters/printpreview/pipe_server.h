// The server end of the pipe to the preview application. It is made under the identity of the user who printed, who
// alone may open it, and only ever written. Every wait is bounded and ends with the job; a failure throws
// CXDException(E_FAIL).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/owner.h"

namespace orbelis::xps {

struct PipeAddress {
    std::wstring name;           ///< of the pipe, without its prefix; or of the value that holds that name
    std::wstring rendezvousKey;  ///< in the user's hive; empty when `name` is the pipe's own
};

class PipeServer {
public:
    static constexpr DWORD kBufferSize = 16 << 20;

    /// Returns when the application has connected.
    PipeServer(const PipeAddress& address, HANDLE userToken, std::function<bool()> isJobAlive);

    void Write(std::string_view bytes);

    /// Waits until the application has read everything, since closing the pipe may discard what it has not.
    void Drain();

private:
    void Open(const std::wstring& name);
    DWORD Complete(OVERLAPPED& operation, BOOL finishedAtOnce);
    bool WaitForIo(HANDLE signal) const;

    std::function<bool()> isJobAlive_;
    UniqueHandle token_;
    UniqueHandle event_;
    UniqueHandle pipe_;
};

}  // namespace orbelis::xps
