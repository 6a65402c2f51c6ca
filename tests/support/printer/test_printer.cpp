#include "tests/support/printer/test_printer.h"

#include "base/file.h"
#include "base/format.h"
#include "base/guard.h"
#include "platform/registry.h"
#include "tests/support/files.h"

namespace orbelis::test {

TestPrinter::TestPrinter(const host::PrinterModel& model) : TestPrinter(host::PrinterSetup{.model = model}) {}

TestPrinter::TestPrinter(host::PrinterSetup setup) : name_(UniqueName(L"Printer")) {
    setup.name = name_;
    host::InstallPrinter(setup);
    printer_ = OpenPrinterByName(name_, PRINTER_ALL_ACCESS);
}

TestPrinter::~TestPrinter() {
    Guard([&] {
        RegistryKey::CurrentUser().DeleteSubkey(UserKeyPath());
        host::RemovePrinter(name_);
    });
}

std::wstring TestPrinter::UserKeyPath() const {
    return Format(LR"(Software\Orbelis\%s\%s)", DriverNameOf(Handle()), name_);
}

std::wstring InstalledPath(std::wstring_view fileName) {
    return JoinPath(DriverFilesDirectory(), fileName);
}

}  // namespace orbelis::test
