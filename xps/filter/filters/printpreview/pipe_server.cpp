#include "xps/filter/filters/printpreview/pipe_server.h"

#include <sddl.h>

#include "base/exception.h"
#include "base/format.h"
#include "platform/impersonation.h"
#include "platform/registry.h"

namespace orbelis::xps {
namespace {

// What a client that waits for a busy pipe waits by default.
constexpr DWORD kClientWaitMilliseconds = 5000;

void Require(bool condition) {
    if (!condition) throw CXDException(E_FAIL);
}

// Whatever went wrong, the caller learns only that the pipe failed.
template <class Step>
void AsPipeFailure(Step&& step) {
    try {
        step();
    } catch (const CXDException&) {
        throw CXDException(E_FAIL);
    }
}

UniqueLocal<void> AccessForUserAlone(HANDLE token) {
    const auto user = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetTokenInformation(token, TokenUser, buffer, size, needed);
    });
    UniqueLocal<wchar_t> sid;
    Require(user && ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(user->data())->User.Sid, sid.Put()));
    UniqueLocal<void> descriptor;
    Require(ConvertStringSecurityDescriptorToSecurityDescriptorW(Format(L"D:(A;;GA;;;%s)", sid.Get()).c_str(),
                                                                 SDDL_REVISION_1, descriptor.Put(), nullptr));
    return descriptor;
}

DWORD WINAPI FlushPipe(void* pipe) {
    return FlushFileBuffers(pipe);
}

}  // namespace

PipeServer::PipeServer(const PipeAddress& address, HANDLE userToken, std::function<bool()> isJobAlive,
                       const PipeWaits& waits)
    : isJobAlive_(std::move(isJobAlive)), waits_(waits) {
    AsPipeFailure([&] {
        Require(DuplicateTokenEx(userToken, MAXIMUM_ALLOWED, nullptr, SecurityDelegation, TokenPrimary, token_.Put()));
        const Impersonation user(token_.Get());
        Open(address.rendezvousKey.empty() ? address.name : TakeRendezvousName(address));
        OVERLAPPED connection{.hEvent = event_.Get()};
        const BOOL connected = ConnectNamedPipe(pipe_.Get(), &connection);
        if (!connected && GetLastError() != ERROR_PIPE_CONNECTED) Complete(connection, FALSE);
    });
}

// The application then reads that the server has ended the stream, not that it broke off.
PipeServer::~PipeServer() {
    if (pipe_) DisconnectNamedPipe(pipe_.Get());
}

// The application writes the pipe's name into the user's hive, and the value is taken away once it is read.
std::wstring PipeServer::TakeRendezvousName(const PipeAddress& address) const {
    const auto await = [this](auto ask) {
        for (int retry = 0; retry < waits_.retries; ++retry, Sleep(waits_.retryPause)) {
            if (auto answer = ask()) return answer;
        }
        throw CXDException(E_FAIL);
    };
    const RegistryKey hive = RegistryKey::CurrentUser(KEY_READ);
    Require(static_cast<bool>(hive));
    const RegistryKey key =
        await([&] { return RegistryKey::Open(hive.Get(), address.rendezvousKey, KEY_QUERY_VALUE | KEY_SET_VALUE); });
    const std::wstring name = await([&] { return key.Read(address.name); }).AsText().value_or(L"");
    Require(!name.empty());
    key.DeleteValue(address.name);
    return name;
}

void PipeServer::Open(const std::wstring& name) {
    // The name comes from a ticket or from the registry, and must not lead out of the pipes' directory.
    Require(!name.empty() && name.find_first_of(L"\\/") == name.npos && name != L"..");
    const UniqueLocal<void> descriptor = AccessForUserAlone(token_.Get());
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), FALSE};
    pipe_ = UniqueHandle(CreateNamedPipeW(
        (LR"(\\.\pipe\)" + name).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES, kBufferSize, kBufferSize, kClientWaitMilliseconds, &security));
    Require(static_cast<bool>(pipe_));
    // A second server of the same name would see the same event: refuse to share it.
    const std::wstring eventName = name + L"PipeWriteEvent";
    SetLastError(ERROR_SUCCESS);
    event_ = UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    Require(event_ && GetLastError() == ERROR_SUCCESS);
}

void PipeServer::Write(std::string_view bytes) {
    AsPipeFailure([&] {
        const Impersonation user(token_.Get());
        ResetEvent(event_.Get());
        OVERLAPPED write{.hEvent = event_.Get()};
        const BOOL written = WriteFile(pipe_.Get(), bytes.data(), bytes.size(), nullptr, &write);
        Require(Complete(write, written) == bytes.size());
    });
}

void PipeServer::Drain() {
    // FlushFileBuffers knows no time-out, but disconnecting ends it.
    const UniqueHandle flusher(CreateThread(nullptr, 0, FlushPipe, pipe_.Get(), 0, nullptr));
    if (!flusher || WaitForIo(flusher.Get())) return;
    DisconnectNamedPipe(pipe_.Get());
    WaitForSingleObject(flusher.Get(), waits_.slice);
}

// Answers the bytes transferred. The operation is over when this returns or throws: one that took too long is
// cancelled and waited for, since the system writes into its buffer and its OVERLAPPED until then.
DWORD PipeServer::Complete(OVERLAPPED& operation, BOOL finishedAtOnce) {
    Require(finishedAtOnce || GetLastError() == ERROR_IO_PENDING);
    if (!finishedAtOnce && !WaitForIo(event_.Get())) CancelIoEx(pipe_.Get(), &operation);
    DWORD transferred = 0;
    Require(GetOverlappedResult(pipe_.Get(), &operation, &transferred, TRUE));
    return transferred;
}

bool PipeServer::WaitForIo(HANDLE signal) const {
    for (int wait = 0; wait < waits_.slices; ++wait) {
        if (WaitForSingleObject(signal, waits_.slice) == WAIT_OBJECT_0) return true;
        if (!isJobAlive_()) break;
    }
    return false;
}

}  // namespace orbelis::xps
