#include "tests/support/printer/test_printer.h"

#include "base/exception.h"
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

void TestPrinter::SetRawOnly(bool rawOnly) const {
    auto info = QueryPrinter(Handle());
    if (!info) ThrowLastError();
    info->Attributes =
        rawOnly ? info->Attributes | PRINTER_ATTRIBUTE_RAW_ONLY : info->Attributes & ~PRINTER_ATTRIBUTE_RAW_ONLY;
    info->pSecurityDescriptor = nullptr;
    if (!SetPrinterW(Handle(), 2, reinterpret_cast<BYTE*>(info.operator->()), 0)) ThrowLastError();
}

std::wstring InstalledPath(std::wstring_view fileName) {
    return JoinPath(DriverFilesDirectory(), fileName);
}

}  // namespace orbelis::test
