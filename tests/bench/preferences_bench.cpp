// Opening the printing preferences, whose sheet asks the device for what it shows: of a printer whose device answers
// and of one whose device is silent, against a printer whose address names no device. The first opening of each fills
// what the sheet keeps of the device; the figure is of the openings after it.
#include <windows.h>
#include <prsht.h>

#include <algorithm>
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

const Benchmark kPreferences("preferences", [] {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    const test::TestPrinter printer;
    test::WebDeviceScenario answering;
    test::SetCapability(answering.capability, "Device", "None");
    test::WebDeviceScenario silent = answering;
    silent.answers = false;
    const test::SimulatedWebDevice device(244, answering), quiet(245, silent);
    // Nobody is there to answer a message about a device that does not answer.
    const test::MessageBoxes boxes;

    DevOption options = ReadDevOptionRecord(printer.Handle()).value_or(DevOption{});
    options.CustomAcquisition = kAddressStored;
    options.AutoAcquisition = 1;
    const auto opening = [&](std::string_view address) {
        DevOption stored = options;
        std::ranges::fill(stored.IPAddress, L'\0');
        std::ranges::copy(address, stored.IPAddress);
        WriteDevOptionRecord(printer.Handle(), stored);
        host::DriverCore core(printer.Name());
        OpenAndClose(core);
        return Milliseconds([&] { OpenAndClose(core); });
    };
    const double withoutDevice = opening(test::LoopbackAddress(246));
    return Rows{{.work = "Opening the preferences of a printer whose device answers",
                 .ours = opening(device.Address()),
                 .reference = "of a printer whose address names no device",
                 .theirs = withoutDevice,
                 .limit = 1.2},
                {.work = "Opening the preferences of a printer whose device is silent",
                 .ours = opening(quiet.Address()),
                 .reference = "of a printer whose address names no device",
                 .theirs = withoutDevice,
                 .limit = 1.2}};
});

}  // namespace
}  // namespace orbelis::bench
