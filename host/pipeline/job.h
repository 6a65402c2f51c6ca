// What is asked of the pipeline, and what it answers.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::host {

/// HRESULT_FROM_WIN32(ERROR_PRINT_CANCELLED): how a filter ends a job on purpose.
inline constexpr HRESULT kJobEndedByFilter = static_cast<HRESULT>(0x8007003F);

/// The calls by which filters read and write a job.
enum class PipelineCall {
    GetXpsPart,
    SendPart,  ///< any of the consumer's Send methods
    GetNewEmptyPart,
    GetStream,
    GetWriteStream,
    ReadBytes,
    WriteBytes,
    GetPrintTicket,
    SetPrintTicket,
    SetPagePart,
};

/// Sees each call before it is carried out, one at a time, on the filter's thread. A failure is answered in the call's
/// place; S_FALSE makes WriteBytes take only half of its bytes. `part` is empty for GetXpsPart.
using CallObserver = std::function<HRESULT(PipelineCall call, std::string_view part)>;

struct JobInSpooler {
    HANDLE printer = nullptr;  ///< borrowed
    DWORD id = 0;
};

struct JobRequest {
    std::wstring input;
    std::wstring output;
    std::optional<std::string> ticket;      ///< replaces the ticket of the input's sequence, byte for byte
    std::optional<std::string> userTicket;  ///< the printer's default ticket; an empty one when none is given
    std::wstring printerName = L"Orbelis Printer";
    std::optional<JobInSpooler> spooled;  ///< without it, a QueuedJob is made that is named as the input file
    CallObserver observer;

    /// Whether all markup is parsed as it is stored, since no filter need have read it. That takes a thread as long as
    /// a filter's own work does, and so would hide the work from a benchmark.
    bool checkMarkup = true;
};

enum class JobOutcome {
    Printed,        ///< the only one that writes the output
    EndedByFilter,  ///< as after a preview or the capture of a form
    Failed,
};

struct JobResult {
    JobOutcome outcome = JobOutcome::Printed;
    HRESULT code = S_OK;
    std::string message;  ///< one line that names the filter or the file

    /// Once the filters are released: the pipeline's objects that are still alive, and the libraries that cannot
    /// unload.
    long leakedObjects = 0;
    std::vector<std::string> leakingFilters;
};

}  // namespace orbelis::host
