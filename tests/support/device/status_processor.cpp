#include "tests/support/device/status_processor.h"

#include <stdexcept>

#include "base/file.h"
#include "platform/spooler.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

constexpr wchar_t kProcessorName[] = L"OrbelisStatus";
constexpr wchar_t kProcessorFile[] = L"orbelis_status.dll";

}  // namespace

const wchar_t* StatusProcessor() {
    static const bool installed = [] {
        wchar_t directory[MAX_PATH];
        DWORD needed = 0;
        if (!GetPrintProcessorDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(directory), sizeof directory,
                                         &needed))
            throw std::runtime_error("the spooler has no print processor directory");
        CopyFileW(DistPath(std::wstring(L"../bin/") + kProcessorFile).c_str(),
                  JoinPath(directory, kProcessorFile).c_str(), FALSE);
        if (!AddPrintProcessorW(nullptr, nullptr, const_cast<wchar_t*>(kProcessorFile),
                                const_cast<wchar_t*>(kProcessorName)) &&
            GetLastError() != ERROR_PRINT_PROCESSOR_ALREADY_INSTALLED)
            throw std::runtime_error("the status processor cannot be added");
        return true;
    }();
    return installed ? kProcessorName : nullptr;
}

void AnswerStatusJobs(HANDLE printer, const std::optional<std::string>& reply) {
    const bool stored = reply ? WritePrinterData(printer, L"SimulatedStatusReply",
                                                 StoredValue::Text(std::wstring(reply->begin(), reply->end())))
                              : (ErasePrinterData(printer, L"SimulatedStatusReply"), true);
    if (!stored) throw std::runtime_error("the printer does not keep the reply");
}

std::wstring LastStatusReplyPath(HANDLE printer) {
    return ReadPrinterData(printer, L"SimulatedStatusReplyPath").AsText().value_or(L"");
}

}  // namespace orbelis::test
