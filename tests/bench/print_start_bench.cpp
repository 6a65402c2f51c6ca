// A job's start with the device's checks of its user, against the same start on a printer that asks the device
// nothing.
#include <cstring>

#include "common/cipher/text_cipher.h"
#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/records/doc_dmode.h"
#include "common/stores/dev_option_store.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "tests/bench/benchmark.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::bench {
namespace {

template <class Function>
Function* Bound(HMODULE library, const char* name) {
    return FindExport<Function>(library, name);
}

// The checks that the plug-in makes, in its order, and the end of the job's record.
void StartJob(HMODULE library, HANDLE printer, const std::wstring& name, DevOption devOption, DocDMode settings) {
    void* com = Bound<decltype(OAPICom_Create)>(library, "OAPICom_Create")();
    char address[64] = {}, errorName[64] = {};
    const int checked =
        Bound<decltype(Bidi_PrintStart_GetAuthCapability)>(library, "Bidi_PrintStart_GetAuthCapability")(
            printer, name.c_str(), com, &devOption, address, sizeof address, &settings);
    Bound<decltype(Bidi_PrintStart_VerifyAndEncryptKey)>(library, "Bidi_PrintStart_VerifyAndEncryptKey")(
        printer, address, com, &settings, &devOption, errorName, sizeof errorName, FALSE, 0, 0, 1, 0, checked);
    Bound<decltype(Bidi_PrintStart_GetEncryptionKey)>(library, "Bidi_PrintStart_GetEncryptionKey")(
        printer, address, com, &settings, &devOption, checked);
    Bound<decltype(OAPICom_Delete)>(library, "OAPICom_Delete")(com);
}

const Benchmark kPrintStart("print-start", [] {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    const test::TestPrinter printer;
    const HMODULE library = LoadLibraryW(test::InstalledPath(L"VELDRW_D.dll").c_str());
    test::WebDeviceScenario scenario;
    test::SetCapability(scenario.capability, "Device", "None");
    scenario.accounts = {{.user = "ada", .password = "s\xC3\xA9same"}};
    const test::SimulatedWebDevice device(242, scenario);

    DevOption devOption = ReadDevOptionRecord(printer.Handle()).value_or(DevOption{});
    devOption.CustomAcquisition = kAddressStored;
    std::ranges::copy(device.Address(), devOption.IPAddress);
    DocDMode settings{};
    settings.nUserType = 1;
    wcscpy_s(settings.szUserName, L"ada");
    TextCipher(printer.Handle(), {}).SetPassword(settings.UserPassword, L"s\u00E9same");

    DevOption checked = devOption, unchecked = devOption;
    checked.AutoAcquisition = checked.VerifyAuthentic = 1;
    checked.PopupAuthenticDlg = 0;
    unchecked.AutoAcquisition = unchecked.VerifyAuthentic = unchecked.PopupAuthenticDlg = 0;
    const std::wstring& name = printer.Name();
    return Rows{{.work = "A job's start that verifies its user with the simulated device",
                 .ours = Milliseconds([&] { StartJob(library, printer.Handle(), name, checked, settings); }),
                 .reference = "the same start on a printer that asks the device nothing",
                 .theirs = Milliseconds([&] { StartJob(library, printer.Handle(), name, unchecked, settings); })}};
});

}  // namespace
}  // namespace orbelis::bench
