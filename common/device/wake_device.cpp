#include "common/device/wake_device.h"

#include <algorithm>
#include <string>

#include "common/cipher/text_cipher.h"
#include "common/device/device_address.h"
#include "common/device/mac_address.h"
#include "common/device/oapi_session.h"
#include "common/device/preview_host.h"
#include "common/device/wake_on_call.h"
#include "common/exports/device_exports.h"
#include "common/exports/device_queries.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_registry.h"
#include "common/records/option_values.h"
#include "common/stores/printer_secrets.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr int kWoken = 0, kNotWoken = 16;
constexpr std::size_t kAddressSize = 64;

// The network settings that a device may have, and whether that one wakes from its deep sleep by a magic packet.
struct WlanSetting {
    std::string_view wlan;
    std::string_view mode;
    std::string_view wakeUpReturn;
    bool takesWakeOnLan = false;
};

constexpr WlanSetting kWlanSettings[] = {
    {"DisOpWLAN", "OpWLAN_Mode_NotUse", "OpWLAN_ErpRet_NotUse"},
    {"EnaOpWLAN", "OpWLAN_Mode_NotUse", "OpWLAN_ErpRet_NotUse"},
    {"EnaOpWLAN", "OpWLAN_Mode_ErPOnly", "OpWLAN_ErpRet_NotUse"},
    {"EnaOpWLAN", "OpWLAN_Mode_ErPOnly", "OpWLAN_ErpRet_MP", true},
    {"EnaOpWLAN", "OpWLAN_Mode_ErPOnly", "OpWLAN_ErpRet_Uni"},
};

bool IsWlanWakeRow(const WlanSetting& row, const DevOption& devOption, const DeviceOptionList& options) {
    return IsDeviceOptionValue(devOption, options, "OpWLAN", row.wlan) &&
           IsDeviceOptionValue(devOption, options, "OpWLAN_Mode", row.mode) &&
           IsDeviceOptionValue(devOption, options, "OpWLAN_ErpRet", row.wakeUpReturn);
}

std::string SnmpReadCommunity(HANDLE printer) {
    return std::string(GetSnmpReadCommunity(printer).View());
}

/// Whether the device library may talk to the device at `address` over SNMP: bound, usable, and the device answers.
bool ReachesOverSnmp(const char* address, const char* community) {
    const auto usable = SIBLING_EXPORT(Sibling::Device, DDProc_IsEnableBdcLib);
    const auto reachable = SIBLING_EXPORT(Sibling::Device, MIB_IsAccessOK);
    if (!address || !community || !usable || !reachable) return false;
    return reachable(address, community) && usable();
}

void SendWakeOnLanPacket(const char* address, const char* community, const std::string& mac) {
    const auto send = SIBLING_EXPORT(Sibling::Device, DDProc_SendWOL);
    if (send && ReachesOverSnmp(address, community)) send(address, community, mac.c_str());
}

void QueryDeviceNetWakeup(const char* address, const char* community) {
    const auto query = SIBLING_EXPORT(Sibling::Device, DDProc_GetDevNetWakeup);
    if (query && ReachesOverSnmp(address, community)) query(address, community);
}

}  // namespace

bool GetWlanWakeSetting(const DevOption& devOption, const DeviceOptionList& options, WakeSetting setting,
                        bool macKnown) {
    if (devOption.ChkWakeUpDevice != 1) return false;
    const auto row = std::ranges::find_if(
        kWlanSettings, [&](const WlanSetting& candidate) { return IsWlanWakeRow(candidate, devOption, options); });
    if (row == std::end(kWlanSettings)) return false;
    return setting == WakeSetting::WakeUp || (row->takesWakeOnLan && macKnown);
}

int WakeDeviceForCall(HANDLE printer, const DevOption* devOption) {
    if (!devOption) return kNotWoken;
    const std::wstring name = PrinterNameOf(printer);
    char address[kAddressSize] = {};
    uint32_t usb = 0;
    if (GetPrinterIPAddressChecked(true, name.c_str(), devOption, &usb, address, kAddressSize) != kAddressFound)
        return kNotWoken;
    // A printer on a USB cable is awake whenever it can print; there is nothing to wake it over.
    if (usb) return kWoken;
    const auto usable = SIBLING_EXPORT(Sibling::Device, DDProc_IsEnableBdcLib);
    if (!usable || !usable()) return kNotWoken;

    const ModelContext& model = CurrentModel();
    if (!model.pCapabilities || !model.pDeviceOptions) return kNotWoken;
    if (!IsOAPIVersion5Plus(GetDeviceOAPIVersion(*model.pCapabilities, *devOption, *model.pDeviceOptions)))
        return kNotWoken;
    const int method = model.pCapabilities->nWakeOnCall;
    const std::string mac = GetStoredMacAddress(printer, MacAddressForm::Digits);
    if (method == kWakeFromSleep2AndErp &&
        GetWlanWakeSetting(*devOption, *model.pDeviceOptions, WakeSetting::WakeOnLan, !mac.empty()))
        SendWakeOnLanPacket(address, SnmpReadCommunity(printer).c_str(), mac);
    if (method != 0 && GetWlanWakeSetting(*devOption, *model.pDeviceOptions, WakeSetting::WakeUp, !mac.empty()))
        WakeUpDeviceOpenApi(address);
    return kWoken;
}

void QueryNetWakeupForEvent(HANDLE printer, const char* address, int outputMethod) {
    const ModelContext& model = CurrentModel();
    if (!model.pCapabilities || !model.pCapabilities->bWakeOnCall_MIB) return;
    if (outputMethod != kOutputPrint && outputMethod != kOutputSaveInBoxAndPrint &&
        outputMethod != kOutputProofAndPrint)
        return;
    QueryDeviceNetWakeup(address, SnmpReadCommunity(printer).c_str());
}

void WakeDeviceForJob(HANDLE printer, const wchar_t* printerName, const DevOption& devOption, const char* address,
                      int outputMethod, JobCheck check) {
    if (TakeWakeOnCallTurn(printerName)) WakeDeviceForCall(printer, &devOption);
    if (check == JobCheck::Preview || !IsHostProcessPreviewApp(printer))
        QueryNetWakeupForEvent(printer, address, outputMethod);
}

}  // namespace orbelis
