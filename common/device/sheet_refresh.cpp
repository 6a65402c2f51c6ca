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
#include "common/device/road.h"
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

int RefreshSheetDeviceInfo(DeviceRoad& road, const char* address, const std::string& accessText, HANDLE printer,
                           DevOption& devOption, SheetState& sheet, DocDMode& settings, DeviceCheckView* view) {
    const CheckModel model;
    const bool useEngine = sheet.authUseEngine != 0;
    SheetInterimFollower interim(printer, &sheet);
    const ScopeExit follow([&] { interim.Follow(); });

    const RoadSession opened = road.Open(RoadPurpose::Sheet, address, devOption);
    if (!opened.session || !opened.hostStored) return 0;
    OAPISession& session = *opened.session;
    if (road.SheetRefreshesCapability()) {
        if (!OAPISessionAccessInit(&session)) return 0;
        if (road.RefreshCapability(session, !IsNewOAPIVersion(session.apiVersion), useEngine))
            ApplyAuthCapabilityToOptions(session, model.capabilities, model.options, devOption, nullptr);
    } else {
        ApplyAuthCapabilityToOptions(session, model.capabilities, model.options, devOption, nullptr);
    }

    sheet.headerFooterFetched = sheet.overlayListFetched = false;
    const bool headerFooter = WantsDeviceHeaderFooter(settings), overlays = WantsDeviceOverlayList(settings);
    if (!headerFooter && !overlays) return 1;
    if (!OAPISessionAccessInit(&session)) return 0;
    const bool external = IsExtServerAuthOn(model.capabilities, devOption, model.options, useEngine);
    PrepareSheetUserSettings(printer, sheet, settings, devOption, external);
    const bool asDriver = road.ReadsAsDriver(session);
    // Only a login that the device accepted lets the sheet read it; without one it fetches nothing.
    if (!asDriver && OAPISessionLoginFromSettings(0, session, ModelLogin(printer, devOption, settings, useEngine)) != 0)
        return 1;
    static_assert(sizeof sheet.headerFooter == kCachedHeaderFooter.payloadSize &&
                  sizeof sheet.overlayList == kCachedOverlay.payloadSize);
    struct Record {
        bool wanted;
        const CachedItem& item;
        uint8_t* data;
        bool& fetched;
        int (*forDriver)(OAPISession&, const char*, void*);
        int (*afterLogin)(OAPISession&, void*);
    };
    bool fetchedAll = true, refused = false;
    for (const Record& record :
         {Record{headerFooter, kCachedHeaderFooter, sheet.headerFooter, sheet.headerFooterFetched,
                 OAPISessionGetHeaderFooterForDriver, SessionGetHeaderFooter},
          Record{overlays, kCachedOverlay, sheet.overlayList, sheet.overlayListFetched,
                 OAPISessionGetOverlayListForDriver, SessionGetOverlayList}}) {
        if (!record.wanted) continue;
        std::memset(record.data, 0, record.item.payloadSize);
        record.fetched =
            asDriver ? road.ReadForDriver(session, record.item, record.data, accessText.c_str(), record.forDriver)
                     : record.afterLogin(session, record.data) != 0;
        if (record.fetched) continue;
        fetchedAll = false;
        refused = refused || IsPasswordMismatch(session);
        if (!road.ReadsRecordsApart()) break;
    }
    // Told once, however many records the refusal left unread.
    if (refused && view && road.TellsDriverUserRefused()) view->ShowMessage(kDriverUserRefused);
    return fetchedAll ? 1 : 0;
}

int DocumentSheetsInit(DeviceRoad& road, SheetState& sheet, HANDLE printer, const wchar_t* printerName,
                       DevOption& devOption, DocDMode& settings, DeviceCheckView* view) {
    constexpr int kCurrent = 0;
    DeviceWaitScope wait(view);
    if (!road.AsksForSheets(settings)) return kCurrent;

    std::memset(sheet.deviceAddress, 0, sizeof sheet.deviceAddress);
    char address[64] = {};
    uint32_t usb = 0;
    const int found = GetPrinterIPAddressChecked(true, printerName, &devOption, &usb, address, sizeof address);
    if (found != kAddressFound && found != kUsbKeepsPrintedJobs) return found;
    if (!usb) CopyAddress(sheet, address);
    wait.Show();
    sheet.usbConnected = usb != 0;

    if (const int code = road.Acquire(RoadAcquisition::Sheets, address, printerName, usb != 0, devOption)) return code;
    const CheckModel model;
    if (!usb && GetDeviceOAPIVersion(model.capabilities, devOption, model.options) != 0) {
        const SheetAccessText accessText(&sheet);
        RefreshSheetDeviceInfo(road, address, accessText.Get(), printer, devOption, sheet, settings, view);
    }
    return kCurrent;
}

int DocumentSheetsInitOpenAPI(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                              DevOption& devOption, DocDMode& settings, DeviceCheckView* view) {
    return DocumentSheetsInit(*MakeWebRoad(printer, com), sheet, printer, printerName, devOption, settings, view);
}

int DocumentSheetsInitCacheMode(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                DevOption& devOption, DocDMode& settings, DeviceCheckView* view) {
    return DocumentSheetsInit(*MakeCacheRoad(printer, com, devOption), sheet, printer, printerName, devOption, settings,
                              view);
}

void RefreshAuthSettings(DeviceRoad& road, SheetState* sheet, HANDLE printer, DevOption& devOption, DocDMode& settings,
                         DeviceCheckView* view) {
    const CheckModel model;
    DeviceWaitScope wait(view);
    if (sheet) std::memset(sheet->deviceAddress, 0, sizeof sheet->deviceAddress);
    const std::wstring printerName = PrinterNameOf(printer);
    char address[64] = {};
    if (GetPrinterIPAddressChecked(false, printerName.c_str(), &devOption, nullptr, address, sizeof address) !=
        kAddressFound)
        return;
    if (sheet) CopyAddress(*sheet, address);
    if (GetDeviceOAPIVersion(model.capabilities, devOption, model.options) != 0) wait.Show();
    if (road.Acquire(RoadAcquisition::AuthRefresh, address, printerName.c_str(), false, devOption) != kAcquired) return;
    const bool useEngine = sheet && sheet->authUseEngine != 0;
    const uint32_t resetBefore = sheet ? kResetFlag.Read(printer).value_or(0) : 0;
    // Running only while the refresh runs, also when it stops early.
    kUpdateFlag.Write(printer, kRefreshRunning);
    bool finished = false;
    const auto finish = [&] {
        if (!std::exchange(finished, true)) kUpdateFlag.Write(printer, kRefreshDone);
    };
    const ScopeExit finishEarly(finish);
    // The device is asked afresh: nothing that the conversation kept of it stands.
    OAPICom* const com = road.Com();
    if (com) com->configurationCached = 0;
    const RoadSession opened = road.Open(RoadPurpose::Capability, address, devOption);
    if (!opened.session || !opened.hostStored) return;
    OAPISession& session = *opened.session;
    if (!road.NeedsAuthRefresh(session, devOption)) return;
    if (com) com->capabilityCached = 0;
    if (road.RefreshCapability(session, true, useEngine) && devOption.AutoAcquisition)
        ApplyAuthCapabilityToOptions(session, model.capabilities, model.options, devOption, nullptr);
    finish();
    if (sheet) FollowAuthSettings(printer, *sheet, settings, devOption, resetBefore);
}

void RefreshAuthSettingsOpenAPI(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                DocDMode& settings, DeviceCheckView* view) {
    RefreshAuthSettings(*MakeWebRoad(printer, com), sheet, printer, devOption, settings, view);
}

void RefreshAuthSettingsCacheMode(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                  DocDMode& settings, DeviceCheckView* view) {
    RefreshAuthSettings(*MakeCacheRoad(printer, com, devOption), sheet, printer, devOption, settings, view);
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
