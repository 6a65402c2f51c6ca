/*
 * Brings the stored device options and authentication state up to date at two printing events.
 * Both checks find the address, acquire the options, work out the interface version from them,
 * open a session, refresh the middle-server state and only then apply the capability to the
 * options. The printer event runs this over a road, so one body serves the web and the cache way,
 * and ends with the job key. The document event always opens a web session of its own and turns
 * each outcome into go on or stop.
 */
#include "common/device/document_event.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/cipher/text_cipher.h"
#include "common/device/auth_options.h"
#include "common/device/device_address.h"
#include "common/device/device_check_steps.h"
#include "common/device/key_source.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/option_acquisition.h"
#include "common/device/road.h"
#include "common/device/session_operations.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"

namespace orbelis {
namespace {

constexpr uint32_t kOptionRequest = 0x27;
constexpr int kGoOn = 1, kUnreachable = 0;

// The device's key for encrypted jobs, as the driver's own user or after a login of the user of `settings`.
void StoreDeviceKey(DeviceRoad& road, HANDLE printer, OAPISession& session, DevOption& devOption,
                    const DocDMode& settings, bool useEngine) {
    uint8_t setting[kEncryptionSettingSize] = {};
    bool read = false;
    // Either the driver's own user may read the key, with an empty string in the extra argument,
    // or the sheet's user logs in first. The setting is read only after a login that returned 0.
    if (road.ReadsAsDriver(session)) {
        read = OAPISessionGetEncryptionSetting(session, "", setting);
    } else {
        const SettingsLogin login = ModelLogin(printer, devOption, settings, useEngine);
        read = OAPISessionLoginFromSettings(0, session, login) == 0 && SessionGetEncryptionSetting(session, setting);
    }
    if (read) StoreDeviceEncryptionKey(printer, setting, devOption);
    // The buffer can hold key material, so it is wiped whether or not the read succeeded.
    // SecureZeroMemory is used because a plain memset of a buffer that is not read again may be
    // optimised away.
    SecureZeroMemory(setting, sizeof setting);
}

}  // namespace

int PrinterEventInit(DeviceRoad& road, HANDLE printer, const wchar_t* printerName, DevOption& devOption,
                     const DocDMode* settings) {
    constexpr int kNothingToDo = 0, kRefreshFailed = 16;
    if (!devOption.AutoAcquisition) return kNothingToDo;
    const CheckModel model;
    char address[64] = {};
    uint32_t usb = 0;
    if (const int code = GetPrinterIPAddressChecked(false, printerName, &devOption, &usb, address, sizeof address))
        return code;
    // The USB mark is filled by the address lookup, so it can be tested only after that call has
    // returned 0.
    if (usb) return kNothingToDo;
    if (const int code = road.Acquire(RoadAcquisition::PrinterEvent, address, printerName, false, devOption))
        return code;
    // The version is worked out after the acquisition because it depends on devOption, which the
    // acquisition may just have changed.
    const double version = GetDeviceOAPIVersion(model.capabilities, devOption, model.options);
    if (version == 0) return kNothingToDo;
    const bool useEngine = StoredUseEngine(printer);

    const RoadSession opened = road.Open(RoadPurpose::Capability, address, devOption);
    // All three are needed before the device is asked anything: a session, its stored host and its
    // access. The order matters too, since the session must exist before it is dereferenced.
    if (!opened.session || !opened.hostStored || !OAPISessionAccessInit(opened.session.Get())) return kRefreshFailed;
    OAPISession& session = *opened.session;
    if (!road.RefreshCapability(session, !IsNewOAPIVersion(version), useEngine)) return kRefreshFailed;
    ApplyAuthCapabilityToOptions(session, model.capabilities, model.options, devOption, nullptr);
    // The key is an extra: StoreDeviceKey reports nothing back, so a refused login or failed read
    // still ends in 0 and leaves the stored key alone.
    if (model.capabilities.bEncryptionKey && road.OffersJobKey())
        StoreDeviceKey(road, printer, session, devOption, settings ? *settings : model.context.DocDModeDefault,
                       useEngine);
    return kNothingToDo;
}

int PrinterEventInitOpenAPI(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption& devOption,
                            const DocDMode* settings) {
    return PrinterEventInit(*MakeWebRoad(printer, com), printer, printerName, devOption, settings);
}

int PrinterEventInitCacheMode(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption& devOption,
                              const DocDMode* settings) {
    return PrinterEventInit(*MakeCacheRoad(printer, com, devOption), printer, printerName, devOption, settings);
}

int DocumentEventCheck(HANDLE printer, const wchar_t* printerName, DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DeviceOptionList& options = *model.pDeviceOptions;
    std::vector<DWORD> slots = RenewalSlots();
    const bool useEngine = StoredUseEngine(printer);

    // Without automatic acquisition the device is still asked when VerifyAuthentic is set and user
    // authentication or account track is on. With VerifyAuthentic off, or with neither of the two
    // on, the job goes on without any contact.
    if (!devOption.AutoAcquisition) {
        const bool authOn = IsUserAuthOn(capabilities, devOption, options, useEngine) ||
                            IsAccountTrackOn(capabilities, devOption, options);
        if (!devOption.VerifyAuthentic || !authOn) return kGoOn;
    }
    char address[64] = {};
    if (GetPrinterIPAddressChecked(false, printerName, &devOption, nullptr, address, sizeof address) != kAddressFound)
        return kUnreachable;
    if (AcquireFromDevice(printer, printerName, address, false, kOptionRequest, false, slots, devOption) != kAcquired)
        return kUnreachable;
    const double version = GetDeviceOAPIVersion(capabilities, devOption, options);

    // Declared before the session and so destroyed after it, which keeps the conversation alive
    // for as long as the session that was opened with it.
    const UniqueOAPICom com(CreateOAPICom());
    if (!com) return kGoOn;
    const UniqueSession session = OpenOAPISession(version, com.get(), address);
    if (!session) return kUnreachable;
    // A host that cannot be stored does not hold up the job, but it skips the refresh and the
    // options below.
    if (IsSingleSignOnEnabled(capabilities, devOption, options) && !StoreSingleSignOnHost(printer, *session))
        return kGoOn;
    // The flag is 0 while the refresh runs and 1 again afterwards. The second write stands before
    // the test of the result, so a failed refresh restores it too; a return placed between the two
    // writes would leave it at 0.
    kUpdateFlag.Write(printer, 0);
    const bool refreshed = RefreshMiddleServerControlInfo({.session = session.Get(),
                                                           .com = com.get(),
                                                           .printer = printer,
                                                           .refreshWanted = !IsNewOAPIVersion(version),
                                                           .useEngine = useEngine}) != 0;
    kUpdateFlag.Write(printer, 1);
    if (!refreshed) return kUnreachable;
    ApplyAuthCapabilityToOptions(*session, capabilities, options, devOption, nullptr);
    return kGoOn;
}

}  // namespace orbelis
