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

/// How long the server waits for the application. The defaults give it five minutes to connect and to take each write,
/// and fifteen seconds each to make the rendezvous key and then its value.
struct PipeWaits {
    DWORD slice = 5000;  ///< in milliseconds; after each, the job is asked whether it is still alive
    int slices = 60;
    DWORD retryPause = 100;  ///< in milliseconds, between two looks into the registry
    int retries = 150;
};

class PipeServer {
public:
    /// The size of each of the pipe's buffers, and the most that a write is given at once.
    static constexpr DWORD kBufferSize = 16 << 20;

    /// Returns when the application has connected. `isJobAlive` is asked after each slice of a wait.
    PipeServer(const PipeAddress& address, HANDLE userToken, std::function<bool()> isJobAlive,
               const PipeWaits& waits = {});
    /// Disconnects the application, which loses what it has not read: Drain first.
    ~PipeServer();
    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;

    void Write(std::string_view bytes);

    /// Waits until the application has read everything, since closing the pipe may discard what it has not.
    void Drain();

private:
    std::wstring TakeRendezvousName(const PipeAddress& address) const;
    void Open(const std::wstring& name);
    DWORD Complete(OVERLAPPED& operation, BOOL finishedAtOnce);
    bool WaitForIo(HANDLE signal) const;

    std::function<bool()> isJobAlive_;
    PipeWaits waits_;
    UniqueHandle token_;
    UniqueHandle event_;
    UniqueHandle pipe_;
};

}  // namespace orbelis::xps
