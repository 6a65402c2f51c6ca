// Opening the printing preferences, whose sheet asks the device for what it shows: of a printer whose device answers
// and of one whose device is silent, against a printer whose address names no device. All three are Tarvos C650s with
// the stand-in device library installed; the two devices answer it as the C650 machine that has a web interface, so
// that an opening acquires the device's options through the library and then asks the device's web interface, while
// the printer without a device stops when the library finds nobody. Each printer is opened once first, which fills
// what the sheet keeps of the device; then the openings take turns with the reference's, ten rounds. Every timed
// opening must have reached its device's web interface, or the bench fails: a row that asked nothing measures nothing.
//
// The devices report that they authenticate their users themselves, and a sheet that finds no user name then warns in
// a message box as its first page opens, which under Wine costs some 30 ms. So each printer has its user stored, as a
// printer in use on such a device has, and an opening of the printer whose device answers must show no message, or
// the bench fails: the row would time the box, which a user has to answer, and not the opening.
//
// The answering row gives the ratio of the medians to the opening without a device and the range of one round's
// ratio. Its extra work is what the row names: sixteen more library calls and the web interface's configuration
// check, access, capability and end of access, about 20 ms, and the pages built for the options that the device
// reported, of an opening of some 300 ms. The silent device never replies, so its opening waits out the web client's
// bound on the one request it is sent, the configuration check: the row sets it against the opening without a device
// plus that bound for each request that the device saw. The bound is set to 500 ms here, not the client's default of
// seconds, so that the ten rounds stay short.
#include <windows.h>
#include <prsht.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/format.h"
#include "common/records/dev_option.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/user_auth_store.h"
#include "host/core/driver_core.h"
#include "host/core/plugin_sheet.h"
#include "host/core/printer_setup.h"
#include "host/open_api/web_device_wire.h"
#include "tests/bench/benchmark.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::bench {
namespace {

/// How long the web client waits for each answer, in ms.
constexpr uint32_t kWebWait = 500;
/// The arc of the device's identity that names the C650 machine whose web interface the sheet asks.
constexpr uint16_t kWebMachineArc = 139;
/// The device authenticates its users itself.
constexpr uint32_t kDeviceAuthentication = 4;

void OpenAndClose(host::DriverCore& core) {
    host::PluginSheet sheet(core, core.DocumentDevMode());
    const HWND window = sheet.Open();
    PropSheet_PressButton(window, PSBTN_CANCEL);
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

/// A printer of its own whose stored device options name `address`, and which has its user, opened once, so that the
/// sheet has filled what it keeps of the device before the openings that are timed.
class PrinterAt {
public:
    explicit PrinterAt(std::string_view address) {
        DevOption options = ReadDevOptionRecord(printer_.Handle()).value_or(DevOption{});
        options.CustomAcquisition = kAddressStored;
        options.AutoAcquisition = 1;
        std::ranges::fill(options.IPAddress, L'\0');
        std::ranges::copy(address, options.IPAddress);
        WriteDevOptionRecord(printer_.Handle(), options);
        StoreUser();
        core_ = std::make_unique<host::DriverCore>(printer_.Name());
        Open();
    }

    void Open() { OpenAndClose(*core_); }

private:
    void StoreUser() const {
        const test::AttachedModel model(test::kDeviceModel);
        DocDMode user = model->DocDModeDefault;
        user.nUserType = kUserRegistered;
        wcscpy_s(user.szUserName, L"ada");
        SaveUserSettingInfo(printer_.Handle(), user);
    }

    test::TestPrinter printer_{host::kTarvosC650};
    std::unique_ptr<host::DriverCore> core_;
};

/// A device's printer, whose every opening must reach the device's web interface with the same number of requests.
class AskedPrinter {
public:
    AskedPrinter(const test::SimulatedWebDevice& device, std::string_view name)
        : device_(device), name_(name), printer_(device.Address()) {
        requests_ = device_.Journal().size();
        if (requests_ == 0) throw std::runtime_error("the first opening of the printer " + name_ + " asked nothing");
    }

    void Open() {
        const std::size_t before = device_.Journal().size();
        printer_.Open();
        const std::size_t asked = device_.Journal().size() - before;
        if (asked != requests_)
            throw std::runtime_error(Format("an opening of the printer %s sent its device %u requests, the first %u",
                                            name_, asked, requests_));
    }

    /// Of each opening.
    std::size_t Requests() const { return requests_; }

private:
    const test::SimulatedWebDevice& device_;
    std::string name_;
    PrinterAt printer_;
    std::size_t requests_ = 0;
};

const Benchmark kPreferences("preferences", [] {
    SetEnvironmentVariableA(wire::kTimeoutVariable, std::to_string(kWebWait).c_str());
    test::WebDeviceScenario answering;
    test::SetCapability(answering.capability, "Device", "None");
    test::WebDeviceScenario silent = answering;
    silent.answers = false;
    const test::SimulatedWebDevice device(244, answering), quiet(245, silent);
    const test::SimulatedDeviceLibrary library;
    for (const test::SimulatedWebDevice* machine : {&device, &quiet})
        library.AnswerAsMachine(machine->Address(), kWebMachineArc, answering.configuration.port, 0,
                                kDeviceAuthentication);
    // Nobody is there to answer a message about a device that does not answer.
    test::MessageBoxes boxes;

    AskedPrinter answered(device, "whose device answers"), unanswered(quiet, "whose device is silent");
    PrinterAt nobody(test::LoopbackAddress(246));
    const auto inRounds = [&](const std::function<void()>& open, std::string work) {
        Row row = InRounds(open, [&] { nobody.Open(); });
        row.work = std::move(work);
        return row;
    };
    const auto openWithoutMessage = [&] {
        boxes.Take();
        answered.Open();
        if (!boxes.Take().empty())
            throw std::runtime_error("an opening of the printer whose device answers showed a message");
    };
    Row answeredRow =
        inRounds(openWithoutMessage, "Opening the preferences of a printer whose device answers, median of ten");
    answeredRow.reference = "of a printer whose address names no device";
    answeredRow.limit = 1.2;

    // One round's ratio is to the opening without a device alone, so only the medians' ratio is given.
    Row silentRow = inRounds([&] { unanswered.Open(); },
                             "Opening the preferences of a printer whose device is silent, median of ten");
    const std::size_t waits = unanswered.Requests();
    silentRow.reference =
        Format("of a printer whose address names no device, plus %u x the client's wait of %u ms", waits, kWebWait);
    silentRow.theirs += double(waits * kWebWait);
    silentRow.ratioRange.reset();
    silentRow.limit = 1.1;
    return Rows{answeredRow, silentRow};
});

}  // namespace
}  // namespace orbelis::bench
