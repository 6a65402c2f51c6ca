// Opening the printing preferences, whose sheet asks the device for what it shows: of a printer whose device answers
// and of one whose device is silent, against a printer whose address names no device. Each printer is opened once
// first, which fills what the sheet keeps of the device; then the openings take turns with the reference's, ten
// rounds, and the row gives the medians and the range of one round's ratio.
#include <windows.h>
#include <prsht.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "common/records/dev_option.h"
#include "common/stores/dev_option_store.h"
#include "host/core/driver_core.h"
#include "host/core/plugin_sheet.h"
#include "host/open_api/web_device_wire.h"
#include "tests/bench/benchmark.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::bench {
namespace {

void OpenAndClose(host::DriverCore& core) {
    host::PluginSheet sheet(core, core.DocumentDevMode());
    const HWND window = sheet.Open();
    PropSheet_PressButton(window, PSBTN_CANCEL);
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

/// A printer of its own whose stored device options name `address`, opened once, so that the sheet has filled what
/// it keeps of the device before the openings that are timed.
class PrinterAt {
public:
    explicit PrinterAt(std::string_view address) {
        DevOption options = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
        options.CustomAcquisition = kAddressStored;
        options.AutoAcquisition = 1;
        std::ranges::fill(options.IPAddress, L'\0');
        std::ranges::copy(address, options.IPAddress);
        WriteDevOptionRecord(printer_.Handle(), options);
        core_ = std::make_unique<host::DriverCore>(printer_.Name());
        Open();
    }

    void Open() { OpenAndClose(*core_); }

private:
    test::TestPrinter printer_;
    std::unique_ptr<host::DriverCore> core_;
};

const Benchmark kPreferences("preferences", [] {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    test::WebDeviceScenario answering;
    test::SetCapability(answering.capability, "Device", "None");
    test::WebDeviceScenario silent = answering;
    silent.answers = false;
    const test::SimulatedWebDevice device(244, answering), quiet(245, silent);
    // Nobody is there to answer a message about a device that does not answer.
    const test::MessageBoxes boxes;

    PrinterAt answered(device.Address()), unanswered(quiet.Address()), nobody(test::LoopbackAddress(246));
    const auto rowOf = [&](PrinterAt& printer, std::string work) {
        Row row = InRounds([&] { printer.Open(); }, [&] { nobody.Open(); });
        row.work = std::move(work);
        row.reference = "of a printer whose address names no device";
        row.limit = 1.2;
        return row;
    };
    return Rows{rowOf(answered, "Opening the preferences of a printer whose device answers, median of ten"),
                rowOf(unanswered, "Opening the preferences of a printer whose device is silent, median of ten")};
});

}  // namespace
}  // namespace orbelis::bench
