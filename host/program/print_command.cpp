/*
 * Runs one print job: takes the options and operands, gets the ticket from a file or from the
 * settings, and sends the request through the filters. A failed job is thrown as an error, while
 * one that a filter ended counts as success and has its message printed.
 */
#include <cstdio>

#include "base/encoding.h"
#include "base/file.h"
#include "host/package/element_walk.h"
#include "host/pipeline/pipeline.h"
#include "host/program/commands.h"
#include "host/program/job_settings.h"
#include "platform/module.h"

namespace orbelis::host {
namespace {

std::string ReadTicket(const std::wstring& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) ThrowFileError(path);
    if (const XmlFault fault = CheckXml(AsChars(*bytes)); !fault.empty()) throw PackageError(ToUtf8(path), fault);
    return std::string(AsChars(*bytes));
}

}  // namespace

void Print(CommandLine& commandLine) {
    const auto ticketFile = commandLine.TakeOption(L"--ticket");
    const auto filters = commandLine.TakeOption(L"--filters");
    const JobSettings settings(commandLine);
    // A braced list is evaluated from left to right, so the first operand is the input and the
    // second the output.
    JobRequest request{.input = commandLine.TakeOperand("IN.xps"), .output = commandLine.TakeOperand("OUT.xps")};
    commandLine.Finish();
    if (ticketFile && settings.HasAssignments()) throw std::runtime_error("give --ticket or --set, not both");
    request.printerName = settings.InstallPrinter();
    request.ticket = ticketFile ? ReadTicket(*ticketFile) : settings.TicketXml();

    const JobResult result = Pipeline(LoadFilters(PathBesideThisModule(L"..\\dist"), filters)).Run(request);
    if (result.outcome == JobOutcome::Failed) throw std::runtime_error(result.message);
    if (result.outcome == JobOutcome::EndedByFilter) std::puts(result.message.c_str());
}

}  // namespace orbelis::host
