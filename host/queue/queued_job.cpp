#include "host/queue/queued_job.h"

#include "base/exception.h"
#include "base/format.h"
#include "platform/registry.h"

namespace orbelis::host {
namespace {

// Wine's spooler reads these values when a printer is opened, and keeps its jobs in the process.
UniquePrinter OpenQueueWithoutDriver() {
    const auto printers =
        RegistryKey::Create(HKEY_LOCAL_MACHINE, LR"(System\CurrentControlSet\Control\Print\Printers)");
    const std::wstring name = Format(L"Filter pipeline %u", GetCurrentThreadId());
    const auto queue = RegistryKey::Create(printers.Get(), name);
    const ScopeExit remove([&] { printers.DeleteSubkey(name); });
    queue.Write(L"Port", StoredValue::Text(L"NUL:"));
    queue.Write(L"Print Processor", StoredValue::Text(L"WinPrint"));
    queue.Write(L"Datatype", StoredValue::Text(L"RAW"));
    UniquePrinter printer = OpenPrinterByName(name);
    if (!printer) ThrowLastError();
    return printer;
}

}  // namespace

QueuedJob::QueuedJob(const std::wstring& printerName, std::wstring documentName, DEVMODEW* settings) {
    PRINTER_DEFAULTSW defaults{.pDevMode = settings, .DesiredAccess = PRINTER_ACCESS_USE};
    if (!OpenPrinterW(std::wstring(printerName).data(), printer_.Put(), &defaults)) printer_ = OpenQueueWithoutDriver();
    // Wine numbers the jobs of each process from 1, and a number is refused while another process has its file open.
    constexpr int kAttempts = 100;
    DOC_INFO_1W document{.pDocName = documentName.data()};
    for (int attempt = 0; id_ == 0 && attempt < kAttempts; ++attempt) {
        id_ = StartDocPrinterW(Printer(), 1, reinterpret_cast<BYTE*>(&document));
    }
    if (id_ == 0) ThrowLastError();
}

}  // namespace orbelis::host
