// The print processor of a simulated printer on a USB port. It stands for the print path that takes a status job to
// the printer and writes the printer's answer: it reads each job of its queue, and when the job asks for the option
// status, it writes the queue's scripted answer (printer data "SimulatedStatusReply", the text of an INI file) to the
// file that the job's COMMENT line names, and keeps that path as printer data "SimulatedStatusReplyPath". Without a
// script it writes nothing, as a printer that does not answer.
#include <windows.h>
#include <winspool.h>
// Needs the spooler's types first.
#include <winsplp.h>

#include <string>
#include <string_view>

#include "base/guard.h"
#include "platform/spooler.h"

using namespace orbelis;

namespace {

constexpr std::wstring_view kDataTypes[] = {L"RAW", L"XPS_PASS"};

struct OpenJob {
    std::wstring printer;
    DWORD jobId;
};

std::string ReadJob(const std::wstring& printer, DWORD jobId) {
    std::string data;
    const UniquePrinter job = OpenPrinterByName(printer + L", Job " + std::to_wstring(jobId));
    if (!job) return data;
    char buffer[4096];
    for (DWORD read = 0; ReadPrinter(job.Get(), buffer, sizeof buffer, &read) && read > 0;) data.append(buffer, read);
    return data;
}

/// The path of the COMMENT line, when the job asks for the option status.
std::string ReplyPath(std::string_view job) {
    constexpr std::string_view kRequest = "@PJL INFO QVOPTSTATUS\r\n", kComment = "@PJL COMMENT = \"";
    const std::size_t comment = job.find(kComment);
    if (job.find(kRequest) == std::string_view::npos || comment == std::string_view::npos) return {};
    const std::size_t start = comment + kComment.size();
    const std::size_t end = job.find('"', start);
    return end == std::string_view::npos ? std::string() : std::string(job.substr(start, end - start));
}

void Answer(const OpenJob& open) {
    const std::string path = ReplyPath(ReadJob(open.printer, open.jobId));
    if (path.empty()) return;
    const UniquePrinter queue = OpenPrinterByName(open.printer, PRINTER_ALL_ACCESS);
    const std::wstring target(path.begin(), path.end());
    WritePrinterData(queue.Get(), L"SimulatedStatusReplyPath", StoredValue::Text(target));
    const std::optional<std::wstring> script = ReadPrinterData(queue.Get(), L"SimulatedStatusReply").AsText();
    if (!script) return;
    // Written beside and renamed, so that the reader never sees half an answer.
    const std::wstring partial = target + L".partial";
    const HANDLE file =
        CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string text(script->begin(), script->end());
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

extern "C" {

BOOL WINAPI EnumPrintProcessorDatatypesW(LPWSTR, LPWSTR, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed,
                                         LPDWORD returned) {
    if (level != 1 || !needed || !returned) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    DWORD bytes = sizeof(DATATYPES_INFO_1W) * std::size(kDataTypes);
    for (const std::wstring_view type : kDataTypes) bytes += (type.size() + 1) * sizeof(wchar_t);
    *needed = bytes;
    *returned = 0;
    if (!buffer || size < bytes) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto* infos = reinterpret_cast<DATATYPES_INFO_1W*>(buffer);
    auto* text = reinterpret_cast<wchar_t*>(infos + std::size(kDataTypes));
    for (const std::wstring_view type : kDataTypes) {
        infos[(*returned)++].pName = text;
        text = std::copy(type.begin(), type.end(), text);
        *text++ = 0;
    }
    return TRUE;
}

// The first argument names the port that output would go to; the queue is in the open data.
HANDLE WINAPI OpenPrintProcessor(LPWSTR, PPRINTPROCESSOROPENDATA data) {
    return Guard<HANDLE>(nullptr, [&]() -> HANDLE {
        if (!data || !data->pPrinterName) return nullptr;
        return new OpenJob{data->pPrinterName, data->JobId};
    });
}

BOOL WINAPI PrintDocumentOnPrintProcessor(HANDLE processor, LPWSTR) {
    return Guard(FALSE, [&] {
        if (!processor) return FALSE;
        Answer(*static_cast<OpenJob*>(processor));
        return TRUE;
    });
}

BOOL WINAPI ClosePrintProcessor(HANDLE processor) {
    delete static_cast<OpenJob*>(processor);
    return TRUE;
}

BOOL WINAPI ControlPrintProcessor(HANDLE, DWORD) {
    return TRUE;
}

DWORD WINAPI GetPrintProcessorCapabilities(LPTSTR, DWORD, LPBYTE, DWORD, LPDWORD) {
    return ERROR_NOT_SUPPORTED;
}
}
