#include "xps/filter/filters/printpreview/pipe_server.h"

#include <sddl.h>

#include "base/exception.h"
#include "base/format.h"
#include "platform/impersonation.h"
#include "platform/registry.h"

namespace orbelis::xps {
namespace {

constexpr DWORD kWaitMilliseconds = 5000;
constexpr int kWaits = 60;
constexpr DWORD kRendezvousPause = 100;
constexpr int kRendezvousRetries = 150;

void Require(bool condition) {
    if (!condition) throw CXDException(E_FAIL);
}

// The first answer of `ask` that tests true.
auto Await(auto ask) {
    for (int retry = 0; retry < kRendezvousRetries; ++retry, Sleep(kRendezvousPause)) {
        if (auto answer = ask()) return answer;
    }
    throw CXDException(E_FAIL);
}

std::wstring TakeRendezvousName(const PipeAddress& address) {
    const RegistryKey hive = RegistryKey::CurrentUser(KEY_READ);
    Require(static_cast<bool>(hive));
    const RegistryKey key =
        Await([&] { return RegistryKey::Open(hive.Get(), address.rendezvousKey, KEY_QUERY_VALUE | KEY_SET_VALUE); });
    const std::wstring name = Await([&] { return key.Read(address.name); }).AsText().value_or(L"");
    Require(!name.empty());
    key.DeleteValue(address.name);
    return name;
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

PipeServer::PipeServer(const PipeAddress& address, HANDLE userToken, std::function<bool()> isJobAlive)
    : isJobAlive_(std::move(isJobAlive)) {
    Require(DuplicateTokenEx(userToken, MAXIMUM_ALLOWED, nullptr, SecurityDelegation, TokenPrimary, token_.Put()));
    const Impersonation user(token_.Get());
    Open(address.rendezvousKey.empty() ? address.name : TakeRendezvousName(address));

    OVERLAPPED connection{.hEvent = event_.Get()};
    const BOOL connected = ConnectNamedPipe(pipe_.Get(), &connection);
    if (!connected && GetLastError() != ERROR_PIPE_CONNECTED) Complete(connection, FALSE);
}

void PipeServer::Open(const std::wstring& name) {
    // The name comes from a ticket or from the registry, and must not lead out of the pipes' directory.
    Require(name.find_first_of(L"\\/") == name.npos && name != L"..");
    const UniqueLocal<void> descriptor = AccessForUserAlone(token_.Get());
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), FALSE};
    pipe_ = UniqueHandle(CreateNamedPipeW(
        (LR"(\\.\pipe\)" + name).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES, kBufferSize, kBufferSize, kWaitMilliseconds, &security));
    Require(static_cast<bool>(pipe_));
    const std::wstring eventName = name + L"PipeWriteEvent";
    SetLastError(ERROR_SUCCESS);
    event_ = UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    Require(event_ && GetLastError() == ERROR_SUCCESS);
}

void PipeServer::Write(std::string_view bytes) {
    const Impersonation user(token_.Get());
    OVERLAPPED write{.hEvent = event_.Get()};
    Require(Complete(write, WriteFile(pipe_.Get(), bytes.data(), bytes.size(), nullptr, &write)) == bytes.size());
}

void PipeServer::Drain() {
    // FlushFileBuffers knows no time-out. Disconnecting ends it.
    const UniqueHandle flusher(CreateThread(nullptr, 0, FlushPipe, pipe_.Get(), 0, nullptr));
    if (!flusher || WaitForIo(flusher.Get())) return;
    DisconnectNamedPipe(pipe_.Get());
    WaitForSingleObject(flusher.Get(), kWaitMilliseconds);
}

// Answers the bytes transferred. The operation is over when this ends, whichever way.
DWORD PipeServer::Complete(OVERLAPPED& operation, BOOL finishedAtOnce) {
    Require(finishedAtOnce || GetLastError() == ERROR_IO_PENDING);
    if (!finishedAtOnce && !WaitForIo(event_.Get())) CancelIo(pipe_.Get());
    DWORD transferred = 0;
    Require(GetOverlappedResult(pipe_.Get(), &operation, &transferred, TRUE));
    return transferred;
}

bool PipeServer::WaitForIo(HANDLE signal) const {
    for (int wait = 0; wait < kWaits; ++wait) {
        if (WaitForSingleObject(signal, kWaitMilliseconds) == WAIT_OBJECT_0) return true;
        if (!isJobAlive_()) break;
    }
    return false;
}

}  // namespace orbelis::xps
