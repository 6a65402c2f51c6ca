#include "common/device/wake_device.h"

#include <algorithm>
#include <string>

#include "common/cipher/text_cipher.h"
#include "common/device/device_address.h"
#include "common/exports/device_exports.h"
#include "common/exports/device_queries.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_registry.h"
#include "common/stores/printer_secrets.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr int kWoken = 0, kNotWoken = 16;
constexpr std::size_t kAddressSize = 64;
constexpr std::string_view kDeviceMacTag = "<BDC>";

bool HasWakeableInterface(double version) {
    constexpr double kVersions[] = {5, 5.21, 5.211, 6, 6.2, 6.3};
    return std::ranges::count(kVersions, version) > 0;
}

/// The MAC address that the device reported, as its digits; empty when none is stored.
std::string DeviceMacAddress(HANDLE printer) {
    const PlainText<char> stored = TextCipher(printer).DecryptUIText(GetPrinterMacAddress(printer));
    const std::string_view text = stored.View();
    return text.starts_with(kDeviceMacTag) ? std::string(text.substr(kDeviceMacTag.size())) : std::string();
}

/// Only a device on a wireless network that wakes from its deepest sleep by a magic packet takes one.
bool TakesWakeOnLan(const DevOption& devOption, const DeviceOptionList& options, bool macKnown) {
    return macKnown && devOption.ChkWakeUpDevice == 1 &&
           IsDeviceOptionValue(devOption, options, "OpWLAN", "EnaOpWLAN") &&
           IsDeviceOptionValue(devOption, options, "OpWLAN_Mode", "OpWLAN_Mode_ErPOnly") &&
           IsDeviceOptionValue(devOption, options, "OpWLAN_ErpRet", "OpWLAN_ErpRet_MP");
}

void SendWakeOnLan(const std::string& address, const char* community, const std::string& mac) {
    const auto usable = SIBLING_EXPORT(Sibling::Device, DDProc_IsEnableBdcLib);
    const auto reachable = SIBLING_EXPORT(Sibling::Device, MIB_IsAccessOK);
    const auto send = SIBLING_EXPORT(Sibling::Device, DDProc_SendWOL);
    if (!usable || !reachable || !send || !community) return;
    if (reachable(address.c_str(), community) && usable()) send(address.c_str(), community, mac.c_str());
}

}  // namespace

int WakeDeviceForCall(HANDLE printer, const DevOption* devOption) {
    const auto usable = SIBLING_EXPORT(Sibling::Device, DDProc_IsEnableBdcLib);
    if (!usable || !devOption) return kNotWoken;
    const std::wstring name = PrinterNameOf(printer);
    char address[kAddressSize] = {};
    uint32_t usb = 0;
    if (GetPrinterIPAddressChecked(true, name.c_str(), devOption, &usb, address, kAddressSize) != kAddressFound)
        return kNotWoken;
    // A printer on a USB cable is awake whenever it can print; there is nothing to wake it over.
    if (usb) return kWoken;
    if (!usable()) return kNotWoken;

    const ModelContext& model = CurrentModel();
    if (!model.pCapabilities || !model.pDeviceOptions) return kNotWoken;
    if (!HasWakeableInterface(GetDeviceOAPIVersion(*model.pCapabilities, *devOption, *model.pDeviceOptions)))
        return kNotWoken;
    const std::string mac = DeviceMacAddress(printer);
    if (TakesWakeOnLan(*devOption, *model.pDeviceOptions, !mac.empty()) &&
        model.pCapabilities->nWakeOnCall == kWakeFromSleep2AndErp) {
        const PlainText<char> community = GetSnmpReadCommunity(printer);
        SendWakeOnLan(address, std::string(community.View()).c_str(), mac);
    }
    return kWoken;
}

}  // namespace orbelis
