#include "dproc/mfp/uni/device/acquisition_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/machine_info.h"
#include "common/stores/device_address.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/acquisition_settings.h"

namespace orbelis::ui {
namespace {

constexpr unsigned kDeviceCodePage = 1252;
constexpr size_t kAddressCharacters = 63, kDriverPasswordCharacters = 31, kCommunityCharacters = 63;

// The driver's password as the sheet keeps it until the tab is applied.
struct DriverPasswordText {
    wchar_t text[std::size(SheetState{}.drvUserPassText)];
};
static_assert(sizeof(DriverPasswordText) == sizeof(SheetState::drvUserPassText));

DriverPasswordText& DriverPasswordOf(Dialog& dialog) {
    return *reinterpret_cast<DriverPasswordText*>(dialog.Sheet().drvUserPassText);
}

SheetCommunity& CommunityOf(Dialog& dialog) {
    return SheetLocal<SheetCommunity>(dialog.Context());
}

// Defaults leave both texts empty.
void ClearDriverPassword(Dialog&, DriverPasswordText& text) {
    text = {};
}

void ClearCommunity(Dialog&, SheetCommunity& community) {
    community = {};
}

// The community when the popup opened, to know at OK whether the printer's must be written.
struct CommunityAtOpen {
    std::wstring text;
};

SecretSlot DriverPasswordSlot() {
    return {
        .get = [](Dialog& dialog) { return PlainText<wchar_t>(TextOf(DriverPasswordOf(dialog).text)); },
        .set =
            [](Dialog& dialog, std::wstring_view text) {
                CopyText(DriverPasswordOf(dialog).text, text.substr(0, kDriverPasswordCharacters));
                return true;
            },
    };
}

bool IsAddressTyped(Dialog& dialog) {
    return dialog.DeviceOptions().CustomAcquisition == kAddressStored;
}

// A typed address must be there.
bool HasTypedAddress(Dialog& dialog) {
    if (!IsAddressTyped(dialog) || dialog.DeviceOptions().IPAddress[0] != L'\0') return true;
    ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable, kMessageAddressMissing,
                       MB_ICONWARNING);
    SetFocus(dialog.Control(IDC_TYPED_ADDRESS));
    return false;
}

bool HasDriverUser(Dialog& dialog) {
    return dialog.Capabilities().bOAPIDriverUserPassword;
}

// Only a device that signs the driver on as a user of its own takes its password.
bool TakesDriverPassword(Dialog& dialog) {
    return IsNewOAPIVersion(
        GetDeviceOAPIVersion(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions));
}

bool ShowsCommunity(Dialog& dialog) {
    return dialog.Capabilities().nSnmpSetting != 0;
}

/// In the code page of the device's records; what it lacks becomes '?'.
std::string ToDeviceCodePage(std::wstring_view text) {
    const int length = WideCharToMultiByte(kDeviceCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string narrow(static_cast<size_t>(std::max(length, 0)), '\0');
    if (length > 0)
        WideCharToMultiByte(kDeviceCodePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length,
                            nullptr, nullptr);
    return narrow;
}

void RememberCommunity(Dialog& dialog) {
    dialog.Local<CommunityAtOpen>().text = TextOf(CommunityOf(dialog).text);
}

// The community is read by every user of the printer, so it is kept as the model's cipher leaves it.
void StoreCommunity(Dialog& dialog) {
    const std::wstring_view community = TextOf(CommunityOf(dialog).text);
    if (community == dialog.Local<CommunityAtOpen>().text) return;
    std::string narrow = ToDeviceCodePage(community);
    const std::optional<Bytes> cipher = TextCipher(dialog.Printer()).EncryptUIText(narrow, kCommunityCapacity);
    std::ranges::fill(narrow, '\0');
    if (cipher) SetSNMPReadCommunityName(dialog.Printer(), *cipher);
}

bool Accept(Dialog& dialog) {
    if (!IsAddressTyped(dialog)) StorePrinterIPAddress(PrinterNameOf(dialog.Printer()));
    StoreCommunity(dialog);
    return true;
}

}  // namespace

void LoadSheetCommunity(const PageContext* context) {
    SheetCommunity& community = SheetLocal<SheetCommunity>(context);
    const PlainText<char> stored = GetSnmpReadCommunity(GetPagePrinterHandle(context));
    CopyText(community.text, FromCodePage(stored.View(), kDeviceCodePage));
}

const DialogDescriptor& AcquisitionSettingPopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_ACQUISITION_SETTING,
        .texts = "Dlg_AcquisitionSetting",
        .helpTopic = 14000,
        .rows =
            {
                Check(IDC_AUTO_ACQUISITION, "AutoAcquisition", DEV_OPTION_FIELD(AutoAcquisition)),
                Radios("CustomAcquisition", DEV_OPTION_FIELD(CustomAcquisition),
                       {{IDC_ADDRESS_FROM_PORT, kAddressFromPort, "DestPrinterPort"},
                        {IDC_ADDRESS_TYPED, kAddressStored, "DestPrinterName"}}),
                TextEdit(IDC_TYPED_ADDRESS, "IPAddress", DEV_OPTION_FIELD(IPAddress))
                    .Limit(kAddressCharacters)
                    .EnabledIf(IsAddressTyped)
                    .Validate(HasTypedAddress),
                Password(IDC_DRIVER_PASSWORD, "OAPIDrvUserPassword", DriverPasswordSlot(), kDriverPasswordCharacters)
                    .Also(RECORD_FIELD(DriverPasswordText, text))
                    .Label(IDC_DRIVER_PASSWORD_LABEL)
                    .StopIcon(IDC_DRIVER_PASSWORD_STOP)
                    .ShownIf(HasDriverUser)
                    .EnabledIf(TakesDriverPassword),
                TextEdit(IDC_COMMUNITY, "ReadCommunityName", RECORD_FIELD(SheetCommunity, text))
                    .Limit(kCommunityCharacters)
                    .Label(IDC_COMMUNITY_LABEL)
                    .StopIcon(IDC_COMMUNITY_STOP)
                    .ShownIf(ShowsCommunity),
            },
        .records = {Working(DriverPasswordOf, ClearDriverPassword), Working(CommunityOf, ClearCommunity)},
        .extendedCombos = false,
        .onOpen = RememberCommunity,
        .onAccept = Accept,
    };
    return popup;
}

INT_PTR CALLBACK AcquisitionSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(AcquisitionSettingPopup, window, message, wParam, lParam);
}

INT_PTR OpenAcquisitionSettingDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_ACQUISITION_SETTING, AcquisitionSettingDlgProc, context);
}

}  // namespace orbelis::ui
