/*
 * Installs a printer under a unique name, keeps it open with all access, and removes it together
 * with the user's key for it in the destructor.
 */
#include "tests/support/printer/test_printer.h"

#include <stdexcept>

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
    // The test framework would only say that something unknown was thrown.
    try {
        host::InstallPrinter(setup);
    } catch (const CXDException& failure) {
        throw std::runtime_error(
            Format("installing the printer failed with 0x%08X", static_cast<std::uint32_t>(failure.Result())));
    }
    printer_ = OpenPrinterByName(name_, PRINTER_ALL_ACCESS);
    if (!printer_)
        throw std::runtime_error(Format("the installed printer cannot be opened (error %lu)", GetLastError()));
}

TestPrinter::~TestPrinter() {
    Guard([&] {
        // The key's path needs the driver name of the open printer, so the key goes first, while
        // the printer still exists. The handle itself is closed only after this body, with the
        // members.
        RegistryKey::CurrentUser().DeleteSubkey(UserKeyPath());
        host::RemovePrinter(name_);
    });
}

std::wstring TestPrinter::UserKeyPath() const {
    return Format(LR"(Software\Orbelis\%s\%s)", DriverNameOf(Handle()), name_);
}

void TestPrinter::SetRawOnly(bool rawOnly) const {
    // The whole record is read and written back with one bit changed, so the printer's other
    // attributes are kept.
    auto info = QueryPrinter(Handle());
    if (!info) ThrowLastError();
    info->Attributes =
        rawOnly ? info->Attributes | PRINTER_ATTRIBUTE_RAW_ONLY : info->Attributes & ~PRINTER_ATTRIBUTE_RAW_ONLY;
    // With a null descriptor SetPrinter leaves the printer's security as it is.
    info->pSecurityDescriptor = nullptr;
    if (!SetPrinterW(Handle(), 2, reinterpret_cast<BYTE*>(info.operator->()), 0)) ThrowLastError();
}

std::wstring InstalledPath(std::wstring_view fileName) {
    return JoinPath(DriverFilesDirectory(), fileName);
}

}  // namespace orbelis::test
