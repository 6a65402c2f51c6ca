#include "cpsui/normal/plugin/job/preview_start.h"

#include <shlobj.h>

#include <algorithm>
#include <cwchar>

#include "base/com.h"
#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "common/device/preview_host.h"
#include "platform/module.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

constexpr std::size_t kMaxLineLength = 259;

/// The application's own files, by what the names of the driver's dependent files contain.
constexpr std::pair<std::wstring_view, std::wstring_view> kApplicationFiles[] = {
    {L"XPS_LOCALIZE", L"L.QVD"},
    {L"XPS_CAPABILITIES", L"D.QVD"},
    {L"XPS_DEVOPTIONS", L"O.QVD"},
    {L"XPS_CST", L"C.QVD"},
    {L"XPS_VERSION", L"_.QVD"},
    {L"XPS_HELP", L"P.chm"},
    {L"XPS_PRVDRIVERIF", L"DunDrvIF.dll"},
};

std::wstring_view OrEmpty(const wchar_t* text) {
    return text ? text : L"";
}

/// Anyone can name a document, so no value may start a line of its own.
void AddLine(std::wstring& text, std::wstring_view key, std::wstring_view value) {
    std::wstring line = Format(L"%s=%s", key, value).substr(0, kMaxLineLength);
    const auto isBreak = [](wchar_t c) { return c < L' ' || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; };
    std::ranges::replace_if(line, isBreak, L' ');
    text += text.empty() ? line : L'\n' + line;
}

std::wstring DescribeJob(HANDLE printer, const JOB_INFO_2W& job, const PRINTER_INFO_2W& queue,
                         const SpoolerRecords<DRIVER_INFO_6W>& driver) {
    const std::wstring_view jobPrinter = OrEmpty(job.pPrinterName);
    const std::wstring name(jobPrinter.starts_with(L'\\') ? jobPrinter.substr(jobPrinter.rfind(L'\\') + 1)
                                                          : jobPrinter);
    const std::wstring_view server = OrEmpty(queue.pServerName);
    const bool filterRunsOnServer = jobPrinter.substr(0, 2).find(L'\\') == std::wstring_view::npos &&
                                    OrEmpty(queue.pPrinterName).starts_with(LR"(\\)");

    std::wstring text;
    AddLine(text, L"XPS_JOB_ID", Format(L"%d", job.JobId));
    AddLine(text, L"XPS_PIPE_NAME", Format(L"%s%d", name, job.JobId));
    if (!server.empty() && filterRunsOnServer) AddLine(text, L"XPS_PIPE_SERVER_NAME", server);
    AddLine(text, L"XPS_JOB_NAME", OrEmpty(job.pDocument));
    AddLine(text, L"XPS_PRINTQUEUE_NAME", ReadPrinterData(printer, L"dsspooler", L"UNCName").AsText().value_or(name));
    AddLine(text, L"XPS_PRINTER_NAME", name);
    if (!server.empty()) AddLine(text, L"XPS_SERVER_NAME", server);
    for (const auto& [key, part] : kApplicationFiles)
        AddLine(text, key, PathBesideThisModule(FindDependentFile(driver, part)));
    return text;
}

/// Programs of low integrity may write to the folder too, so the name cannot be guessed and the file must be new.
std::optional<std::wstring> WriteJobDescriptionFile(std::wstring_view text) {
    UniqueTaskMemory<wchar_t> folder;
    GUID unique;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppDataLow, KF_FLAG_CREATE, nullptr, folder.Put())) ||
        FAILED(CoCreateGuid(&unique))) {
        return std::nullopt;
    }
    const std::wstring path = JoinPath(folder.Get(), FromAnsi(ToHex(BytesOfRecord(unique))));
    const UniqueHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    const ByteView bytes = BytesOfText(text);
    DWORD written = 0;
    if (!file || !WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr) || written != bytes.size()) {
        return std::nullopt;
    }
    return path;
}

void StartPreviewApplication(const std::wstring& program, const std::wstring& descriptionPath) {
    std::wstring commandLine = Format(LR"("%s" "%s")", program, descriptionPath);
    STARTUPINFOW startup;
    GetStartupInfoW(&startup);
    startup.dwFlags |= STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNA;
    PROCESS_INFORMATION started{};
    CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                   CREATE_NEW_CONSOLE | CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr,
                   &startup, &started);
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
}

}  // namespace

void StartPreview(HANDLE printer, const JOB_INFO_2W& job) {
    const auto queue = QueryPrinter(printer);
    if (!queue) return;
    const auto driver = QueryDriver(printer);
    const auto path = WriteJobDescriptionFile(DescribeJob(printer, job, queue[0], driver));
    const std::wstring_view program = FindDependentFile(driver, kPreviewProgram);
    if (path && !program.empty()) StartPreviewApplication(PathBesideThisModule(program), *path);
}

}  // namespace orbelis::plugin
