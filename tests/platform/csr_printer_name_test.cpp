/*
 * Resolves printer names of several forms to "server\printer" and checks either the result or the
 * last error. The CSR forms are looked up in the registry, so the test first stores a printer
 * under a server name of its own and deletes that server's key at the end.
 */
#include "platform/csr_printer_name.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

TEST(CsrPrinterName, ResolvesToServerAndPrinter) {
    const std::wstring server = UniqueName(L"server");
    const RegistryKey servers = RegistryKey::Create(
        HKEY_LOCAL_MACHINE,
        LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Print\Providers\Client Side Rendering Print Provider\Servers)");
    ASSERT_TRUE(RegistryKey::Create(servers.Get(), server + LR"(\Printers\{1}\DsSpooler)")
                    .Write(L"printerName", StoredValue::Text(L"Office")));
    // The capacity counts the terminator: "host\Office" has 11 characters, so 12 is enough and 11
    // is refused. A server already in front of the name is not added again, but "hostel" merely
    // begins with the same letters and becomes "host\hostel".
    const struct {
        std::wstring name;
        std::wstring server;
        std::size_t capacity;
        std::wstring resolved;
        DWORD error = ERROR_SUCCESS;
    } cases[] = {
        {LR"(\\host\Office)", L"", 12, LR"(host\Office)"},
        {LR"(\\host\Office)", L"", 11, L"", ERROR_INSUFFICIENT_BUFFER},
        {LR"(host\Office)", L"host", 99, LR"(host\Office)"},
        {L"hostel", L"host", 99, LR"(host\hostel)"},
        {LR"(\\CSR|)" + server + LR"(\{1})", L"", 99, server + LR"(\Office)"},
        {L"CSR|" + server + LR"(\{1})", L"", server.size() + 3, L"", ERROR_MORE_DATA},
        {L"CSR|" + server + LR"(\{2})", L"", 99, L"", ERROR_FILE_NOT_FOUND},
        {L"CSR|host", L"", 99, L"", ERROR_INVALID_PARAMETER},
        {LR"(CSR|ab\c)", L"", 3, L"", ERROR_INSUFFICIENT_BUFFER},
        {LR"(CSR|ab\)" + std::wstring(600, L'c'), L"", 99, L"", ERROR_INVALID_PARAMETER},
    };
    for (const auto& test : cases) {
        const auto resolved = ResolveCsrPrinterName(test.name, test.server, test.capacity);
        // Read straight after the call, before anything else can change it, and on failure alone,
        // because success need not reset the last error.
        const DWORD error = resolved ? ERROR_SUCCESS : GetLastError();
        EXPECT_EQ(resolved.value_or(L""), test.resolved);
        EXPECT_EQ(error, test.error) << test.name;
    }
    servers.DeleteSubkey(server);
}

}  // namespace
}  // namespace orbelis::test
