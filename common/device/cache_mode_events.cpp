#include "common/device/cache_mode_events.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/owner.h"
#include "common/cipher/text_cipher.h"
#include "common/device/auth_options.h"
#include "common/device/cache_mode_checks.h"
#include "common/device/device_address.h"
#include "common/device/device_check_steps.h"
#include "common/device/device_fetches.h"
#include "common/device/device_records.h"
#include "common/device/key_source.h"
#include "common/device/option_acquisition.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/device_info_cache.h"

namespace orbelis {
namespace {

constexpr uint32_t kPrinterEventRequest = 0x1FB77, kSheetRequest = 0x1DF77;
constexpr int kNothingToDo = 0, kRefreshFailed = 16;

}  // namespace

int PrinterEventRefreshCacheMode(HANDLE printer, OAPICom* com, DevOption& devOption, double version,
                                 const char* address, std::span<const DWORD> slots,
                                 const DeviceLibraryRecords& records) {
    const CheckModel model;
    const OAPIComOrOwn held(com);
    OAPICom* const conversation = held.Get();
    const UniqueSession session = OpenCacheModeSession(printer, conversation, GetDeviceInfoKeyNames(devOption, printer),
                                                       version, address, true, slots, &records);
    if (!OAPISessionAccessInit(session.Get())) return 0;
    RefreshAuthCapability(session.Get(), printer, &records.capability, conversation, !IsNewOAPIVersion(version),
                          StoredUseEngine(printer));
    ApplyAuthCapabilityToOptions(*session, model.capabilities, model.options, devOption, nullptr);
    // The device library tells whether the device hands out a key at all.
    if (model.capabilities.bEncryptionKey && records.encryptionSetting[1] == 1) {
        uint8_t setting[kEncryptionSettingSize] = {};
        if (OAPISessionGetEncryptionSetting(*session, "", setting))
            StoreDeviceEncryptionKey(printer, setting, devOption);
        SecureZeroMemory(setting, sizeof setting);
    }
    return 1;
}

int PrinterEventInitCacheMode(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption& devOption) {
    if (!devOption.AutoAcquisition) return kNothingToDo;
    const CheckModel model;
    char address[64] = {};
    uint32_t usb = 0;
    if (const int code = GetPrinterIPAddressChecked(false, printerName, &devOption, &usb, address, sizeof address))
        return code;
    if (usb) return kNothingToDo;
    std::vector<DWORD> slots = RenewalSlots();
    WarmUpOpenApi();
    DeviceLibraryRecords records;
    if (const int code = QueryDeviceByDeviceLibrary(PrinterRequestBits(kPrinterEventRequest), address, printerName,
                                                    devOption, slots, true, records))
        return code;
    const double version = GetDeviceOAPIVersion(model.capabilities, devOption, model.options);
    if (version == 0) return kNothingToDo;
    return PrinterEventRefreshCacheMode(printer, com, devOption, version, address, slots, records) ? kNothingToDo
                                                                                                   : kRefreshFailed;
}

int SheetRefreshCacheMode(double version, const char* accessText, OAPICom* com, HANDLE printer, const char* address,
                          DevOption& devOption, SheetState& sheet, DocDMode& settings, std::span<const DWORD> slots,
                          const DeviceLibraryRecords& records, DeviceCheckView* view) {
    const CheckModel model;
    SheetInterimFollower interim(printer, &sheet);
    const ScopeExit follow([&] { interim.Follow(); });

    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(devOption, printer);
    const OAPIComOrOwn held(com);
    OAPICom* const conversation = held.Get();
    const UniqueSession session =
        OpenCacheModeSession(printer, conversation, names, version, address, false, slots, &records);
    if (!session) return 0;
    ApplyAuthCapabilityToOptions(*session, model.capabilities, model.options, devOption, nullptr);

    sheet.headerFooterFetched = sheet.overlayListFetched = false;
    const bool headerFooter = WantsDeviceHeaderFooter(settings), overlays = WantsDeviceOverlayList(settings);
    if (!headerFooter && !overlays) return 1;
    if (!OAPISessionAccessInit(session.Get())) return 0;
    const bool useEngine = sheet.authUseEngine != 0;
    PrepareSheetUserSettings(printer, sheet, settings, devOption,
                             IsExtServerAuthOn(model.capabilities, devOption, model.options, useEngine));

    const auto fetch = [&](const CachedItem& item, uint8_t* record, int (*forDriver)(OAPISession&, const char*, void*),
                           bool& fetched) {
        std::memset(record, 0, item.payloadSize);
        fetched = ReadThroughDeviceInfoCache(printer, names, slots, item, record,
                                             [&] { return forDriver(*session, accessText, record) != 0; });
        return fetched;
    };
    const bool done = (!headerFooter || fetch(kCachedHeaderFooter, sheet.headerFooter,
                                              OAPISessionGetHeaderFooterForDriver, sheet.headerFooterFetched)) &&
                      (!overlays || fetch(kCachedOverlay, sheet.overlayList, OAPISessionGetOverlayListForDriver,
                                          sheet.overlayListFetched));
    if (!done && view && IsPasswordMismatch(*session)) view->ShowMessage(kDriverUserRefused);
    return done ? 1 : 0;
}

int DocumentSheetsInitCacheMode(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                DevOption& devOption, DocDMode& settings, DeviceCheckView* view) {
    DeviceWaitScope wait(view);
    std::vector<DWORD> slots = RenewalSlots();
    if (slots.empty()) return kNothingToDo;

    std::memset(sheet.deviceAddress, 0, sizeof sheet.deviceAddress);
    char address[64] = {};
    uint32_t usb = 0;
    const int found = GetPrinterIPAddressChecked(true, printerName, &devOption, &usb, address, sizeof address);
    if (found != kAddressFound && found != kUsbKeepsPrintedJobs) return found;
    if (!usb) strncpy_s(sheet.deviceAddress, address, _TRUNCATE);
    wait.Show();
    sheet.usbConnected = usb != 0;

    const uint32_t request = PrinterRequestBits(kSheetRequest);
    DeviceLibraryRecords records;
    if (usb) return AcquireFromDevice(printer, printerName, address, true, request, true, slots, devOption);
    WarmUpOpenApi();
    if (const int code = QueryDeviceByDeviceLibrary(request, address, printerName, devOption, slots, true, records))
        return code;
    const CheckModel model;
    const double version = GetDeviceOAPIVersion(model.capabilities, devOption, model.options);
    if (version != 0) {
        std::string accessText = DriverAccessText(sheet);
        SheetRefreshCacheMode(version, accessText.c_str(), com, printer, address, devOption, sheet, settings, slots,
                              records, view);
        SecureZeroMemory(accessText.data(), accessText.size());
    }
    return kNothingToDo;
}

}  // namespace orbelis
