/*
 * Counts the process's handles by fetching the handle list of the whole system and keeping the
 * entries that carry this process's id.
 */
#include "tests/support/process_handles.h"

#include <windows.h>
#include <winternl.h>

#include <stdexcept>
#include <vector>

#include "platform/module.h"

namespace orbelis::test {

std::size_t OpenHandleCount() {
    using QuerySystem = NTSTATUS NTAPI(SYSTEM_INFORMATION_CLASS, void*, ULONG, ULONG*);
    const auto query = FindExport<QuerySystem>(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation");
    if (!query) throw std::runtime_error("the system does not list handles");
    constexpr NTSTATUS kTooSmall = static_cast<NTSTATUS>(0xC0000004);
    std::vector<char> buffer(1 << 16);
    NTSTATUS status = kTooSmall;
    // The list can grow between two calls, so the size asked for may already be too small.
    // Doubling at least, from 64 KB to 128 KB and on, makes every round gain room, even if
    // `needed` stays 0.
    for (ULONG needed = 0;
         (status = query(SystemHandleInformation, buffer.data(), buffer.size(), &needed)) == kTooSmall;) {
        buffer.resize(std::max<std::size_t>(needed, 2 * buffer.size()));
    }
    if (status < 0) throw std::runtime_error("the system does not list handles");
    const auto& list = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    const DWORD self = GetCurrentProcessId();
    std::size_t count = 0;
    for (ULONG i = 0; i < list.Count; ++i) count += list.Handle[i].OwnerPid == self;
    return count;
}

}  // namespace orbelis::test
