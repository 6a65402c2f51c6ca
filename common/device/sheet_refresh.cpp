#include "common/device/sheet_refresh.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/owner.h"
#include "common/device/auth_options.h"
#include "common/device/device_address.h"
#include "common/device/device_check_steps.h"
#include "common/device/device_fetches.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/option_acquisition.h"
#include "common/device/session_operations.h"
#include "common/exports/device_link.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/user_auth_store.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

void CopyAddress(SheetState& sheet, const char* address) {
    std::memset(sheet.deviceAddress, 0, sizeof sheet.deviceAddress);
    strncpy_s(sheet.deviceAddress, address, _TRUNCATE);
}

// Whether "AuthType" says that the middle server authenticates.
bool StoredAsMiddleServer(uint32_t authType, bool useEngine) {
    return authType == static_cast<uint32_t>(AuthMethod::MiddleServer) ||
           (authType == static_cast<uint32_t>(AuthMethod::DeviceAndExtServer) && !useEngine);
}

}  // namespace

int RefreshSheetDeviceInfo(double version, const char* accessText, OAPICom* com, HANDLE printer, const char* address,
                           DevOption& devOption, SheetState* sheet, DocDMode& settings) {
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DeviceOptionList& options = *model.pDeviceOptions;
    const bool useEngine = sheet && sheet->authUseEngine != 0;
    SheetInterimFollower interim(printer, sheet);
    const ScopeExit follow([&] { interim.Follow(); });

    const UniqueSession session(OpenOAPISession(version, com, address));
    if (!session) return 0;
    if (IsSingleSignOnEnabled(capabilities, devOption, options) && !StoreSingleSignOnHost(printer, *session)) return 0;
    if (!OAPISessionAccessInit(session.Get())) return 0;
    if (RefreshMiddleServerControlInfo({.session = session.Get(),
                                        .com = com,
                                        .printer = printer,
                                        .refreshWanted = !IsNewOAPIVersion(version),
                                        .useEngine = useEngine}))
        ApplyAuthCapabilityToOptions(*session, capabilities, options, devOption, nullptr);

    if (!sheet) return 1;
    sheet->headerFooterFetched = sheet->overlayListFetched = false;
    const bool headerFooter = WantsDeviceHeaderFooter(settings), overlays = WantsDeviceOverlayList(settings);
    if (!headerFooter && !overlays) return 1;

    const bool external = IsExtServerAuthOn(capabilities, devOption, options, useEngine);
    PrepareSheetUserSettings(printer, *sheet, settings, devOption, external);
    const bool driverUser = IsDriverUserInForce(*session);
    if (!driverUser) {
        const SettingsLogin login{.printer = printer,
                                  .capabilities = &capabilities,
                                  .options = &options,
                                  .current = &devOption,
                                  .settings = &settings,
                                  .interim = external,
                                  .useEngine = useEngine};
        // Only a login that the device accepted lets the sheet read it; without one it fetches nothing.
        if (OAPISessionLoginFromSettings(0, *session, login) != 0) return 1;
    }
    if (headerFooter) {
        std::memset(sheet->headerFooter, 0, sizeof sheet->headerFooter);
        if (!(driverUser ? OAPISessionGetHeaderFooterForDriver(*session, accessText, sheet->headerFooter)
                         : SessionGetHeaderFooter(*session, sheet->headerFooter)))
            return 0;
        sheet->headerFooterFetched = true;
    }
    if (overlays) {
        std::memset(sheet->overlayList, 0, sizeof sheet->overlayList);
        if (!(driverUser ? OAPISessionGetOverlayListForDriver(*session, accessText, sheet->overlayList)
                         : SessionGetOverlayList(*session, sheet->overlayList)))
            return 0;
        sheet->overlayListFetched = true;
    }
    return 1;
}

int DocumentSheetsInitOpenAPI(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                              DevOption& devOption, DocDMode& settings, DeviceCheckView* view) {
    constexpr int kCurrent = 0;
    DeviceWaitScope wait(view);
    if (settings.dwApplyRequest2 != 0) return kCurrent;

    std::memset(sheet.deviceAddress, 0, sizeof sheet.deviceAddress);
    char address[64] = {};
    uint32_t usb = 0;
    const int found = GetPrinterIPAddressChecked(true, printerName, &devOption, &usb, address, sizeof address);
    if (found != kAddressFound && found != kUsbKeepsPrintedJobs) return found;
    if (!usb) CopyAddress(sheet, address);
    wait.Show();
    sheet.usbConnected = usb != 0;

    std::vector<DWORD> slots = RenewalSlots();
    if (const int code =
            AcquireFromDevice(printer, printerName, address, usb != 0, PrinterRequestBits(), true, slots, devOption))
        return code;
    const ModelContext& model = CurrentModel();
    const double version = GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
    if (!usb && version != 0) {
        std::string accessText = DriverAccessText(sheet);
        RefreshSheetDeviceInfo(version, accessText.c_str(), com, printer, address, devOption, &sheet, settings);
        SecureZeroMemory(accessText.data(), accessText.size());
    }
    return kCurrent;
}

void RefreshAuthSettingsOpenAPI(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                DocDMode& settings, DeviceCheckView* view) {
    const ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DeviceOptionList& options = *model.pDeviceOptions;
    DeviceWaitScope wait(view);
    if (sheet) std::memset(sheet->deviceAddress, 0, sizeof sheet->deviceAddress);
    const std::wstring printerName = PrinterNameOf(printer);
    char address[64] = {};
    if (GetPrinterIPAddressChecked(false, printerName.c_str(), &devOption, nullptr, address, sizeof address) !=
        kAddressFound)
        return;
    if (sheet) CopyAddress(*sheet, address);
    if (GetDeviceOAPIVersion(capabilities, devOption, options) != 0) wait.Show();
    if (OffersSimpleAuth(capabilities)) {
        std::vector<DWORD> slots;
        if (AcquireFromDevice(printer, printerName.c_str(), address, false, kSimpleAuthRequest, false, slots,
                              devOption) == kAcquisitionUnreachable)
            return;
    }
    const bool useEngine = sheet && sheet->authUseEngine != 0;
    const uint32_t resetBefore = sheet ? kResetFlag.Read(printer).value_or(0) : 0;
    // 2 only while the refresh runs, also when it stops early.
    kUpdateFlag.Write(printer, 2);
    bool finished = false;
    const auto finish = [&] {
        if (!std::exchange(finished, true)) kUpdateFlag.Write(printer, 1);
    };
    const ScopeExit finishEarly(finish);
    if (com) com->configurationCached = com->capabilityCached = 0;
    const double version = GetDeviceOAPIVersion(capabilities, devOption, options);
    const UniqueSession session(OpenOAPISession(version, com, address));
    if (!session) return;
    if (IsSingleSignOnEnabled(capabilities, devOption, options) && !StoreSingleSignOnHost(printer, *session)) return;
    if (RefreshMiddleServerControlInfo({.session = session.Get(),
                                        .com = com,
                                        .printer = printer,
                                        .refreshWanted = true,
                                        .useEngine = useEngine}) &&
        devOption.AutoAcquisition)
        ApplyAuthCapabilityToOptions(*session, capabilities, options, devOption, nullptr);
    finish();
    if (sheet) FollowAuthSettings(printer, *sheet, settings, devOption, resetBefore);
}

void FollowAuthSettings(HANDLE printer, SheetState& sheet, DocDMode& settings, const DevOption& devOption,
                        uint32_t resetBefore) {
    const ModelContext& model = CurrentModel();
    const bool useEngine = sheet.authUseEngine != 0;
    const bool external = IsExtServerAuthOn(*model.pCapabilities, devOption, *model.pDeviceOptions, useEngine);
    const uint32_t authType = kAuthType.Read(printer).value_or(0);
    const uint32_t count = kUpdateCount.Read(printer).value_or(0);
    const uint32_t reset = kResetFlag.Read(printer).value_or(0);
    const bool raised = resetBefore == 0 && reset == 1;
    if (count != sheet.lastUpdateCount || raised) {
        sheet.lastUpdateCount = count;
        sheet.interimUI = kInterimUI.Read(printer).value_or(InterimUIRecord{});
    } else if (StoredAsMiddleServer(authType, useEngine) != external) {
        settings.nUserType = 0;
        if (external) kAuthType.Write(printer, static_cast<uint8_t>(AuthMethod::MiddleServer));
        kAuthUserType.Write(printer, 0);
    }
    if (count != kLastUpdateCount.Read(printer).value_or(0) || raised) {
        kLastUpdateCount.Write(printer, count);
        if (external) {
            settings.nMiddleServerUserType = 0;
            kMiddleServerUserType.Write(printer, 0);
        }
    }
}

}  // namespace orbelis
