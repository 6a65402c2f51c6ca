// A real printer of a sample model with a name of its own, set up by the plug-in and removed again with the user's
// settings for it. Name "test_printer" under USES.
//
//   TestPrinter printer(host::kTarvosC650);
//   host::DriverCore core(printer.Name());
//   host::PluginSheet sheet(core, core.DocumentDevMode());
#pragma once

#include <string>

#include "host/core/printer_setup.h"
#include "platform/spooler.h"

namespace orbelis::test {

class TestPrinter {
public:
    explicit TestPrinter(const host::PrinterModel& model = host::kTarvosC450);

    /// For another driver name or port. The printer gets its unique name all the same.
    explicit TestPrinter(host::PrinterSetup setup);

    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;
    ~TestPrinter();

    const std::wstring& Name() const { return name_; }

    /// With all access.
    HANDLE Handle() const { return printer_.Get(); }

    /// Under HKEY_CURRENT_USER.
    std::wstring UserKeyPath() const;

    /// As the printer's properties would, while a sheet is open.
    void SetRawOnly(bool rawOnly) const;

private:
    std::wstring name_;
    UniquePrinter printer_;
};

/// The path of an installed library or data file. Load siblings from here, and not from build/dist/, when the plug-in
/// runs in the same program: it would load second copies.
std::wstring InstalledPath(std::wstring_view fileName);

}  // namespace orbelis::test
