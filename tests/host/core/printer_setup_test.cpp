/*
 * Installs printers through the setup code and reads back what the spooler and the driver folder
 * then hold, once for a printer that lasts for a scope and once for one that is installed twice.
 */
#include "host/core/printer_setup.h"

#include <gtest/gtest.h>

#include "base/file.h"
#include "tests/support/files.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

TEST(PrinterSetup, InstallsAPrinterOfTheModelFromThePresentFilesAndRemovesIt) {
    std::wstring name;
    {
        const TestPrinter printer(host::kTarvosC650);
        name = printer.Name();
        EXPECT_EQ(ReadPrinterData(printer.Handle(), L"PnPData", L"HardwareID").AsText(), L"ORBELISTarvosC650");
        EXPECT_EQ(DriverNameOf(printer.Handle()), L"Orbelis Tarvos C650");
        // With no output buffer and mode 0 the call returns the size of the driver's DEVMODE; more
        // than the public structure means private driver data.
        EXPECT_GT(DocumentPropertiesW(nullptr, printer.Handle(), name.data(), nullptr, nullptr, 0),
                  LONG{sizeof(DEVMODEW)});
        EXPECT_TRUE(ReadWholeFile(InstalledPath(L"VELDRW_D.QPD")) == ReadWholeFile(DistPath(L"VELDRW_D.QPD")));
    }
    EXPECT_FALSE(OpenPrinterByName(name));
}

TEST(PrinterSetup, ASamplePrinterKeepsItsDataFromOneInstallationToTheNext) {
    const std::wstring name = host::InstallSamplePrinter();
    WritePrinterData(OpenPrinterByName(name, PRINTER_ALL_ACCESS).Get(), L"Kept", StoredValue::Dword(7));
    // The second call names another model, yet must return the same printer with the 7 still
    // stored.
    EXPECT_EQ(host::InstallSamplePrinter(L"Orbelis Tarvos C450"), name);
    EXPECT_EQ(ReadPrinterData(OpenPrinterByName(name).Get(), L"Kept").AsDword(), 7u);
}

}  // namespace
}  // namespace orbelis::test
