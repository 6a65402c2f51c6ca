// What "--printer NAME" and "--set KEY=VALUE" say: a sample printer, and its default settings with some of them
// changed. The printer is installed when it is first needed. A mistake is thrown as std::runtime_error.
#pragma once

#include "host/core/driver_core.h"
#include "host/program/command_line.h"

namespace orbelis::host {

class JobSettings {
public:
    /// Takes its options out of the command line.
    explicit JobSettings(CommandLine& commandLine)
        : printer_(commandLine.TakeOption(L"--printer")), assignments_(commandLine.TakeOptions(L"--set")) {}

    bool HasAssignments() const { return !assignments_.empty(); }

    std::wstring InstallPrinter() const;

    /// The defaults of that printer with the assignments.
    DevMode ToDevMode(DriverCore& core) const;

    /// What the plug-in gives, in UTF-8.
    std::string TicketXml() const;
    std::string CapabilitiesXml() const;

private:
    std::optional<std::wstring> printer_;
    std::vector<std::wstring> assignments_;
};

}  // namespace orbelis::host
