#include "dproc/mfp/uni/popups/wake_on_lan.h"

#include <cstring>

#include "common/model/capabilities/feature_settings.h"
#include "common/model/capabilities/machine_info.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/printer_option_rules.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/wake_on_lan.h"

namespace orbelis::ui {
namespace {

// The address edit takes this many characters, one fewer than the sheet keeps; the model's rule for it may allow
// fewer, but never more.
constexpr size_t kMacAddressCharacters = 31;

// The address as the user types it, in the sheet state, where the Settings tab stores it at Apply.
struct MacAddressText {
    wchar_t text[std::size(SheetState{}.macAddress)];
};
static_assert(sizeof(MacAddressText) == sizeof(SheetState::macAddress));

MacAddressText& MacAddressOf(Dialog& dialog) {
    return *reinterpret_cast<MacAddressText*>(dialog.Sheet().macAddress);
}

void ClearMacAddress(Dialog&, MacAddressText& text) {
    text = {};
}

int WakeMethodOf(Dialog& dialog) {
    return dialog.Capabilities().nWakeOnCall;
}

// Whether the switch applies: the model wakes its printer, and lets the user say whether it should.
bool OffersWakeUp(Dialog& dialog) {
    const int method = WakeMethodOf(dialog);
    return dialog.Capabilities().bWakeOnCall_UI && method >= 1 && method <= kWakeFromSleep2AndErp;
}

// Only a printer that is woken over the network needs its MAC address.
bool WakesOverNetwork(Dialog& dialog) {
    return WakeMethodOf(dialog) == kWakeFromSleep2AndErp;
}

// A device that can be asked has given its address already; otherwise the user types it.
bool IsAddressTyped(Dialog& dialog) {
    const DevOption& options = dialog.DeviceOptions();
    return !(options.AutoAcquisition && dialog.Sheet().deviceAddress[0] != '\0' &&
             GetDeviceOAPIVersion(dialog.Capabilities(), options, *dialog.Model().pDeviceOptions) != 0);
}

// The address that the device gave, where the user does not type one.
void ShowStoredAddress(Dialog& dialog) {
    if (WakesOverNetwork(dialog) && !IsAddressTyped(dialog)) LoadStoredMacAddress(dialog.Context());
}

// The rules of the switch are asked again whenever the address field has followed the settings: when the popup opens,
// after each click and after Defaults, so that the switch never stands against them.
void CheckWakeUpSwitch(Dialog& dialog) {
    dialog.Check(IDC_WAKE_UP_DEVICE);
}

// The printer keeps the switch for every process that wakes it. A user who may not change the printer cannot write
// it; the switch still holds in the device options.
void StoreWakeUpSwitch(Dialog& dialog) {
    const UniquePrinter printer = OpenPrinterByName(PrinterNameOf(dialog.Printer()), PRINTER_ALL_ACCESS);
    if (!printer) return;
    WritePrinterData(printer.Get(), L"WakeUpDevice",
                     StoredValue::Dword(static_cast<DWORD>(dialog.DeviceOptions().ChkWakeUpDevice)));
}

}  // namespace

const DialogDescriptor& WakeOnLanSettingPopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_WAKE_ON_LAN,
        .hookId = kNotHooked,  // never offered to the device library
        .texts = "Dlg_WakeOnLANSetting",
        .helpTopic = 8310,
        .rows =
            {
                Check(IDC_WAKE_UP_DEVICE, "ChkWakeUpDevice", DEV_OPTION_FIELD(ChkWakeUpDevice))
                    .StopIcon(IDC_WAKE_UP_DEVICE_STOP)
                    .Help(8311)
                    .ShownIf(OffersWakeUp)
                    .OnEdit([](Dialog& dialog) {
                        dialog.Change(IDC_WAKE_UP_DEVICE);
                        CheckWakeUpSwitch(dialog);
                    }),
                TextEdit(IDC_MAC_ADDRESS, "MacAddress", RECORD_FIELD(MacAddressText, text))
                    .Label(IDC_MAC_ADDRESS_LABEL)
                    .TypingLimit(kMacAddressCharacters)
                    .RuleMaximum(kMacAddressCharacters)
                    .Help(8312)
                    .ShownIf(WakesOverNetwork)
                    .EnabledIf(IsAddressTyped),
            },
        .records = {Working(MacAddressOf, ClearMacAddress)},
        .opening = {.fits = {[](Dialog& dialog) {
                        CheckWakeUpSwitch(dialog);
                        return false;
                    }}},
        .extendedCombos = false,
        .checkAfterDefaults = false,  // onDefaults passes, and then asks about the switch
        .onOpen = ShowStoredAddress,
        .onDefaults =
            [](Dialog& dialog) {
                dialog.Recheck();
                ShowStoredAddress(dialog);
                CheckWakeUpSwitch(dialog);
            },
        .onAccept =
            [](Dialog& dialog) {
                // A switch that the model does not show is neither read nor written.
                if (!OffersWakeUp(dialog)) return true;
                StoreAsChecked(dialog, {&DevOption::ChkWakeUpDevice});
                StoreWakeUpSwitch(dialog);
                return true;
            },
    };
    return popup;
}

INT_PTR CALLBACK WakeOnLanSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(WakeOnLanSettingPopup, window, message, wParam, lParam);
}

INT_PTR OpenWakeOnLanSettingDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_WAKE_ON_LAN, WakeOnLanSettingDlgProc, context);
}

}  // namespace orbelis::ui
