// A job's start with the device's checks of its user, against the same start on a printer that asks the device
// nothing: at the device library's exports, and through the plug-in as a job meets it.
#include <cstring>

#include "common/cipher/text_cipher.h"
#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/doc_dmode.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/user_auth_store.h"
#include "host/core/spooled_job.h"
#include "host/open_api/web_device_wire.h"
#include "platform/module.h"
#include "tests/bench/benchmark.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/ticket_builder.h"

namespace orbelis::bench {
namespace {

// The callers pass the type of the declared function, so a call through the looked-up pointer is
// still checked against the declaration.
template <class Function>
Function* Bound(HMODULE library, const char* name) {
    return FindExport<Function>(library, name);
}

// The checks that the plug-in makes, in its order, and the end of the job's record.
void StartJob(HMODULE library, HANDLE printer, const std::wstring& name, DevOption devOption, DocDMode settings) {
    // One com object serves the whole start: each check gets it, and it is deleted last. The
    // options and settings came by value, so whatever the exports change through the pointers ends
    // with this run and the next one starts from the same state.
    void* com = Bound<decltype(OAPICom_Create)>(library, "OAPICom_Create")();
    char address[64] = {}, errorName[64] = {};
    const int checked =
        Bound<decltype(Bidi_PrintStart_GetAuthCapability)>(library, "Bidi_PrintStart_GetAuthCapability")(
            printer, name.c_str(), com, &devOption, address, sizeof address, &settings);
    // Builds on the first check: it takes the address that check was given to fill and, as the
    // last argument, its result. The call after it does the same.
    Bound<decltype(Bidi_PrintStart_VerifyAndEncryptKey)>(library, "Bidi_PrintStart_VerifyAndEncryptKey")(
        printer, address, com, &settings, &devOption, errorName, sizeof errorName, FALSE, 0, 0, 1, 0, checked);
    Bound<decltype(Bidi_PrintStart_GetEncryptionKey)>(library, "Bidi_PrintStart_GetEncryptionKey")(
        printer, address, com, &settings, &devOption, checked);
    Bound<decltype(OAPICom_Delete)>(library, "OAPICom_Delete")(com);
}

// Times the exports directly. Both sides share the printer, the device and the user; only the
// options handed to StartJob differ.
const Benchmark kPrintStart("print-start", [] {
    // Set before the library is loaded, so that code which reads the variable while loading would
    // find it too.
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    const test::TestPrinter printer;
    const HMODULE library = LoadLibraryW(test::InstalledPath(L"VELDRW_D.dll").c_str());
    test::WebDeviceScenario scenario;
    test::SetCapability(scenario.capability, "Device", "None");
    // The bytes C3 A9 are the UTF-8 form of U+00E9, so this is the same password that the settings
    // get below as a wide string. If the two differed, the benchmark would time a refusal.
    scenario.accounts = {{.user = "ada", .password = "s\xC3\xA9same"}};
    const test::SimulatedWebDevice device(242, scenario);

    DevOption devOption = ReadDevOptionRecord(printer.Handle()).value_or(DevOption{});
    // The simulated device's address goes into the options as a stored one, which leads the checks
    // to that device. A printer without a record starts from default options.
    devOption.CustomAcquisition = kAddressStored;
    std::ranges::copy(device.Address(), devOption.IPAddress);
    DocDMode settings{};
    settings.nUserType = 1;
    wcscpy_s(settings.szUserName, L"ada");
    TextCipher(printer.Handle(), {}).SetPassword(settings.UserPassword, L"s\u00E9same");

    // Copied only now, when the address is in place, so the two differ in nothing but the switches
    // that follow.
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

// The whole start of an XPS job through the plug-in, with the printer's options as they are stored.
void StartJobThroughPlugIn(const std::wstring& printerName, const std::string& ticket) {
    // The core is made anew in each run, so setting it up is part of the time. No options are
    // passed in: the start depends on what is stored for the printer.
    host::DriverCore core(printerName);
    host::SpooledJob(core, core.DocumentDevMode(), L"Report").RunXpsEvents(BytesOfText(ticket));
}

// Finds the option's position in the current model's list and stores the number of the named value
// at that position of OptionIndex. A value that the list does not have leaves the options as they
// were.
void SelectOption(DevOption& options, std::string_view option, std::string_view value) {
    const DeviceOptionList& list = *CurrentModel().pDeviceOptions;
    const int position = FindDeviceOption(list, option).value_or(0);
    if (const OptionRecord* found = FindOption(list[position].pValues, value))
        options.OptionIndex[position] = found->nValue;
}

const Benchmark kAuthenticatedJobStart("authenticated-job-start", [] {
    SetEnvironmentVariableA(wire::kTimeoutVariable, "500");
    // SelectOption reads the current model, so the model is attached before the rest is set up.
    // Declared this early, it also outlives the printer and the device.
    const test::AttachedModel model(test::kDriverModel);
    const test::TestPrinter printer;
    test::WebDeviceScenario scenario;
    test::SetCapability(scenario.capability, "Device", "None");
    scenario.accounts = {{.user = "ada", .password = "s\xC3\xA9same"}};
    const test::SimulatedWebDevice device(243, scenario);

    // The user whom the device knows, as a job of this user finds it stored.
    DocDMode user = model->DocDModeDefault;
    // The record is saved only when type, name and enciphered password are all in it. The job gets
    // no user from the benchmark, so the stored one has to match the device's account.
    user.nUserType = kUserRegistered;
    wcscpy_s(user.szUserName, L"ada");
    TextCipher(printer.Handle()).SetPassword(user.UserPassword, L"s\u00E9same");
    SaveUserSettingInfo(printer.Handle(), user);

    DevOption verified = ReadDevOptionRecord(printer.Handle()).value_or(DevOption{});
    verified.CustomAcquisition = kAddressStored;
    std::ranges::copy(device.Address(), verified.IPAddress);
    // Copied after the address and before the switches, so both variants point at the same device.
    DevOption unverified = verified;
    verified.AutoAcquisition = verified.VerifyAuthentic = 1;
    verified.PopupAuthenticDlg = 0;
    // The model's own authentication option is set along with the switches, on both sides, so that
    // the stored record does not contradict itself.
    SelectOption(verified, "DevUserAuthentication", "DevUserAuthentic_Engin");
    unverified.AutoAcquisition = unverified.VerifyAuthentic = unverified.PopupAuthenticDlg = 0;
    SelectOption(unverified, "DevUserAuthentication", "DevUserAuthentic_Dis");

    // Nobody is there to answer a message, should the device refuse.
    const test::MessageBoxes boxes;
    const std::string ticket = test::TicketBuilder::A4Job().Xml();
    // Stores the options first, outside the timed part, because the job picks them up from the
    // printer. The initialisers below run in order: the verified options are stored and timed
    // before the unverified ones replace them.
    const auto measure = [&](const DevOption& options) {
        WriteDevOptionRecord(printer.Handle(), options);
        return Milliseconds([&] { StartJobThroughPlugIn(printer.Name(), ticket); });
    };
    return Rows{{.work = "A job's start through the plug-in that verifies its user with the simulated device",
                 .ours = measure(verified),
                 .reference = "the same start on a printer without authentication",
                 .theirs = measure(unverified)}};
});

}  // namespace
}  // namespace orbelis::bench
