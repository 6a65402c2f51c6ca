#include "dproc/mfp/uni/tabs/device_options_page.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "base/text.h"
#include "common/cipher/plain_text.h"
#include "common/cipher/text_cipher.h"
#include "common/device/control_info.h"
#include "common/device/device_check_steps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/media_list.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/device/acquisition_settings.h"
#include "dproc/mfp/uni/device/device_acquisition.h"
#include "dproc/mfp/uni/frame/core_items.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"
#include "dproc/mfp/uni/frame/rows/password.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "dproc/mfp/uni/popups/consumables.h"
#include "dproc/mfp/uni/popups/custom_media_type.h"
#include "dproc/mfp/uni/tabs/device_options_acquisition.h"
#include "dproc/mfp/uni/view/printer_view_pane.h"
#include "generated/text_ids.h"
#include "platform/os_version.h"
#include "resources/bitmap_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/device_options.h"

namespace orbelis::ui {
namespace {

constexpr std::string_view kTrayOption = "OpInTray";
constexpr std::string_view kAuthentication = "DevUserAuthentication";
constexpr std::string_view kPublicUser = "DevPublicUser";
constexpr std::string_view kSingleSignOn = "DevSingleSignOn";
constexpr uint8_t kAuthenticationOff = 1;

constexpr size_t kPassphraseCharacters = 20;

// The tips of ToolChipStr over the warnings that the device's address is not known.
constexpr std::pair<int, int> kAddressWarnings[] = {
    {IDC_WEB_PAGE_WARNING, 71}, {IDC_CONSUMABLES_WARNING, 121}, {IDC_WEB_TOOL_WARNING, 74}};

struct AuthenticationMode {
    std::string_view value;
    uint8_t mode;
};
constexpr AuthenticationMode kAuthenticationModes[] = {
    {"DevUserAuthentic_Dis", 1},     {"DevUserAuthentic_Engin", 3},        {"DevUserAuthentic_GeneralSV", 2},
    {"DevUserAuthentic_InterSV", 4}, {"DevUserAuthentic_EngineandGSV", 5}, {"DevUserAuthentic_EngineandISV", 6},
};

// The option of the list's selected line, as a working record of the page.
struct OptionSelection {
    int32_t option;
};

const DeviceOptionList& Options(Dialog& page) {
    return *page.Model().pDeviceOptions;
}

// An option with one value offers no choice; every other one is listed, the device's single sign-on too.
bool IsListed(const DeviceOptionEntry& option) {
    return option.pValues.size() > 1;
}

std::vector<ListLine> OptionLines(Dialog& page) {
    const DeviceOptionList& options = Options(page);
    const DevOption& current = page.DeviceOptions();
    std::vector<ListLine> lines;
    for (size_t index = 0; index < std::min(options.size(), current.UsedOptionCount()); ++index) {
        const DeviceOptionEntry& option = options[index];
        if (!IsListed(option)) continue;
        const uint32_t value = current.OptionIndex[index];
        const std::wstring valueText = value < option.pValues.size() ? option.pValues[value].szText : L"";
        lines.push_back({option.szText + L"\t" + valueText, static_cast<int>(index)});
    }
    return lines;
}

OptionSelection& SelectionOf(Dialog& page) {
    OptionSelection& selection = page.Local<OptionSelection>();
    const std::vector<ListLine> lines = OptionLines(page);
    selection.option = lines.empty() ? kNoLine : lines.front().key;
    return selection;
}

const DeviceOptionEntry* SelectedOption(Dialog& page) {
    const int32_t option = page.Working<OptionSelection>().option;
    const DeviceOptionList& options = Options(page);
    return option >= 0 && static_cast<size_t>(option) < options.size() ? &options[option] : nullptr;
}

bool IsAuthenticationOff(Dialog& page) {
    return GetDevUserAuthenticationMode(page.DeviceOptions(), Options(page)) == kAuthenticationOff;
}

bool IsOptionLine(Dialog& page, int key, std::string_view keyword) {
    const DeviceOptionList& options = Options(page);
    return key >= 0 && static_cast<size_t>(key) < options.size() && options[key].szKeyword.starts_with(keyword);
}

// The device's single sign-on is listed on every model; it sets where the values start only on one that offers it.
bool WidensValues(Dialog& page, int key) {
    const DeviceOptionList& options = Options(page);
    const bool singleSignOn =
        key >= 0 && static_cast<size_t>(key) < options.size() && options[key].szKeyword == kSingleSignOn;
    return !singleSignOn || page.Capabilities().bSingleSignOn;
}

// Without authentication, the public user means nothing.
bool IsGreyedLine(Dialog& page, int key) {
    return IsOptionLine(page, key, kPublicUser) && IsAuthenticationOff(page);
}

OptionList SelectedValues(Dialog& page) {
    const DeviceOptionEntry* option = SelectedOption(page);
    return option ? OptionList(const_cast<OptionTable&>(option->pValues)) : OptionList();
}

size_t PositionIn(const OptionTable& values, const OptionRecord& value) {
    return static_cast<size_t>(&value - values.data());
}

bool IsDeviceReportingValues(Dialog& page) {
    const DevOption& options = page.DeviceOptions();
    return options.AutoAcquisition && page.Sheet().deviceReached;
}

// What the device reports over its web interface cannot be changed here; nor can the public user without
// authentication.
bool MayChooseValue(Dialog& page) {
    const DeviceOptionEntry* option = SelectedOption(page);
    if (option && option->szKeyword.starts_with(kPublicUser) && IsAuthenticationOff(page)) return false;
    return !IsDeviceReportingValues(page) ||
           GetDeviceOAPIVersion(page.Capabilities(), page.DeviceOptions(), Options(page)) == 0;
}

// The passphrase of encrypted jobs, kept as EncryptUIText leaves it, with its length.
SecretSlot PassphraseSlot() {
    return {
        .get =
            [](Dialog& page) {
                const DevOption& options = page.DeviceOptions();
                const size_t length =
                    std::min<size_t>(std::max<int>(options.EncryptionKeyLen, 0), sizeof options.EncryptionKeyData);
                const PlainText<char> text =
                    TextCipher(page.Printer()).DecryptUIText(ByteView(options.EncryptionKeyData, length));
                std::vector<wchar_t, WipingAllocator<wchar_t>> wide(text.View().begin(), text.View().end());
                return PlainText<wchar_t>(std::wstring_view(wide.data(), wide.size()));
            },
        .set = StoreJobPassphrase,
    };
}

bool IsPassphraseOffered(Dialog& page) {
    return page.Capabilities().bEncryptionKey;
}

bool IsTrayListShown(Dialog& page) {
    return page.Capabilities().bPaperSourceTraySetting;
}

// The columns of the tray list as it was last filled. Drawing uses them; filling again there would repaint the list
// without end.
struct TrayColumns {
    int count = 0;
};

void RefillTrays(Dialog& page) {
    if (!IsTrayListShown(page)) return;
    page.Local<TrayColumns>().count = FillTrayMediaList(page.Window(), page.Context(), IDC_TRAY_MEDIA_LIST);
}

// The address may have changed since the page was last in front.
bool FindDeviceAddress(Dialog& page) {
    UpdateDeviceAddress(page.Window(), page.Context());
    return false;
}

// Whether the printer authenticates its users by a middle server, as the job's authentication sees it.
bool AuthenticatesByMiddleServer(Dialog& page) {
    const DevOption& current = page.DeviceOptions();
    return IsDeviceOptionValue(current, Options(page), kAuthentication, "DevUserAuthentic_InterSV") ||
           (IsDeviceOptionValue(current, Options(page), kAuthentication, "DevUserAuthentic_EngineandISV") &&
            !page.Sheet().authUseEngine);
}

// What the tab found when it came to the front.
struct Activation {
    bool middleServer = false;
};

bool RememberAuthentication(Dialog& page) {
    page.Local<Activation>().middleServer = AuthenticatesByMiddleServer(page);
    return false;
}

bool ShowTrays(Dialog& page) {
    RefillTrays(page);
    return false;
}

// On Windows NT 4.0 the list takes the system's GUI font, before its lines are measured in it, and a tab of its own
// says what the system does not offer.
void WarnOfOldSystem(Dialog& page, HWND list) {
    if (GetOsClass() != OsClass::Nt4) return;
    SetWindowFont(list, GetStockObject(DEFAULT_GUI_FONT), FALSE);
    if (!IsKind0Page(page.Context()))
        ShowMessageBoxById(page.Window(), kMessageOldSystemCaption, kMessageOldSystemDeviceOptions, 0,
                           MB_ICONWARNING | MB_OK);
}

void OnOpen(Dialog& page) {
    const HWND list = page.Control(IDC_DEVICE_OPTION_LIST);
    WarnOfOldSystem(page, list);
    // The options' lines are as high as the list's text.
    LOGFONTW font{};
    if (GetObjectW(GetWindowFont(list), sizeof font, &font))
        ListBox_SetItemHeight(list, 0, std::abs(font.lfHeight) + 1);
    // and it shows no half line at its foot
    RECT frame{}, inside{};
    GetWindowRect(list, &frame);
    GetClientRect(list, &inside);
    if (const int line = ListBox_GetItemHeight(list, 0); line > 0 && inside.bottom > line) {
        SetWindowPos(list, nullptr, 0, 0, Width(frame), Height(frame) - inside.bottom % line,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
    InitMediaListColumns(page.Window(), IDC_TRAY_MEDIA_LIST, true);
    const HWND tooltip = GetDialogTooltip(page.Window());
    for (const auto& [icon, text] : kAddressWarnings) AddToolChipTooltip(page.Control(icon), tooltip, text);
    LoadSheetCommunity(page.Context());
}

// The driver's own account on the device, as the acquisition settings keep it in the sheet: in code page 1252, as
// the device takes it, enciphered.
void StoreDriverPassword(Dialog& page) {
    std::string narrow = DriverAccessText(page.Sheet());
    const std::optional<Bytes> cipher = TextCipher(page.Printer()).EncryptUIText(narrow, DrvUserPassRecord::kCapacity);
    SecureZeroMemory(narrow.data(), narrow.size());
    if (cipher && !cipher->empty()) SetOpenAPIDrvUserPass(page.Printer(), *cipher);
}

// The middle server's settings and the user's entries for it belong to the way of authentication that was left;
// unless a job is starting with them, the next job fetches them anew.
void ForgetMiddleServer(HANDLE printer) {
    if (kInterimUITmp.Read(printer)) return;
    DeleteControlInfo(printer);
    kRenewalFlag.Delete(printer);
    kInterimUI.Delete(printer);
    kInterimUITmp.Delete(printer);
    kUpdateFlag.Write(printer, 1);
    kResetFlag.Write(printer, 0);
    kMiddleServerUserType.Write(printer, 0);
}

// The core writes the installed options and the free memory into a job from its own items, which it shows nowhere; a
// host that tracks changes keeps them itself.
bool KeepsCoreItems(Dialog& page) {
    return !IsChangeTrackingOn(page.Context());
}

// The plug-in writes the device options, with the passphrase that leaving the tab has stored, when it applies the
// sheet; what the tab keeps beside them follows it: the core's choice of free memory, then the way of authentication
// and what it leaves behind, then the driver's own account on the device.
void OnApplied(Dialog& page) {
    if (KeepsCoreItems(page)) SaveFreeMemory(page.Context());
    NoteApplied(page);
    if (page.Capabilities().bDefaultAuthTypeSetting) {
        kAuthType.Write(page.Printer(), GetDevUserAuthenticationMode(page.DeviceOptions(), Options(page)));
        if (AuthenticatesByMiddleServer(page) != page.Local<Activation>().middleServer) {
            ForgetMiddleServer(page.Printer());
        }
    }
    StoreDriverPassword(page);
}

std::optional<INT_PTR> OnMessage(Dialog& page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM && IsTrayListShown(page)) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlID != IDC_TRAY_MEDIA_LIST) return std::nullopt;
        DrawMediaListItem(page.Window(), item, page.Local<TrayColumns>().count, IDC_TRAY_MEDIA_LIST, true,
                          !IsWindowEnabled(item.hwndItem));
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlID != IDC_TRAY_MEDIA_LIST) return std::nullopt;
        item.itemHeight = kIconItemHeight;
        return TRUE;
    }
    // What the passphrase's rule does not take is dropped as it is typed.
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_PASSPHRASE && HIWORD(wParam) == EN_UPDATE) {
        CheckEditValueRange(page.Window(), IDC_PASSPHRASE, kPassphraseCharacters);
        return std::nullopt;
    }
    // Off the list, the tip of a long value goes.
    if (message == WM_MOUSEMOVE) {
        const HWND list = page.Control(IDC_DEVICE_OPTION_LIST);
        if (const Row* row = page.FindRow(IDC_DEVICE_OPTION_LIST); row && list) {
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            MapWindowPoints(page.Window(), list, &point, 1);
            static_cast<const ListBox*>(row)->TrackValue(page, point);
        }
        return std::nullopt;
    }
    // Leaving, the core learns what is installed; the address is looked up again when the tab comes back.
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_KILLACTIVE)) {
        if (KeepsCoreItems(page)) SyncInstalledOptionItems(page.Context(), page.DeviceOptions());
        page.Sheet().deviceAddress[0] = '\0';
        NoteLeft(page);
    }
    return std::nullopt;
}

Rows DeviceOptionRows() {
    Rows rows{
        ListBox(IDC_DEVICE_OPTION_LIST, "DeviceOptionList", RECORD_FIELD(OptionSelection, option), OptionLines)
            .TwoColumns([](Dialog& page, int key) { return IsOptionLine(page, key, kAuthentication); }, IsGreyedLine,
                        WidensValues)
            .Label(IDC_DEVICE_OPTION_LIST_LABEL, "DeviceOptionList")
            .OnStored(RefillTrays)
            .NeverLocked()
            .Help(7020),
        Combo(IDC_DEVICE_OPTION_VALUE, "DeviceOptionValue", DEV_OPTION_FIELD(OptionIndex), SelectedValues)
            .Choice(
                [](Dialog& page, const OptionRecord& value) {
                    const DeviceOptionEntry* option = SelectedOption(page);
                    const int32_t index = page.Working<OptionSelection>().option;
                    return option && page.DeviceOptions().OptionIndex[index] == PositionIn(option->pValues, value);
                },
                [](Dialog& page, const OptionRecord& value) {
                    const DeviceOptionEntry* option = SelectedOption(page);
                    if (!option) return;
                    ChooseDeviceOptionValue(page.DeviceOptions(), Options(page),
                                            static_cast<size_t>(page.Working<OptionSelection>().option),
                                            PositionIn(option->pValues, value));
                })
            .IconItems()
            .Label(IDC_DEVICE_OPTION_VALUE_LABEL, "DeviceOptionValue")
            .OnStored(RefillTrays)
            .EnabledIf(MayChooseValue)
            .Help(7030),
        Button(IDC_ACQUIRE_NOW, "AcquireDeviceInfo",
               [](Dialog& page) {
                   AcquireNow(page);
                   RefillTrays(page);
               })
            .StopIcon(IDC_ACQUIRE_NOW_STOP)
            .Help(7040),
        Button(IDC_ACQUISITION_SETTINGS, "AcquisitionSetting",
               [](Dialog& page) {
                   ChangeAcquisitionSettings(page);
                   RefillTrays(page);
               })
            .Help(7100),
        Caption(IDC_TRAY_MEDIA_LABEL, "TrayMediaList").ShownIf(IsTrayListShown).Help(7070),
        Caption(IDC_TRAY_MEDIA_LIST, {}).ShownIf(IsTrayListShown).NeverLocked().Help(7070),
        Button(IDC_TRAY_MEDIA_REFRESH, "TrayMediaRefresh", RefillTrays)
            .ShownIf(IsTrayListShown)
            .EnabledIf([](Dialog& page) { return !IsDeviceReportingValues(page); })
            .Help(7080),
        PopupButton(IDC_CUSTOM_MEDIA_TYPES, "CustomMediaTypeSetting", OpenCustomMediaTypeDlg)
            .ShownIf([](Dialog& page) { return page.Capabilities().bCustomMediaType; })
            .Help(7490),
        Check(IDC_USER_PASSPHRASE, "EncryptionKey", DEV_OPTION_FIELD(EncryptionKey))
            .ShownIf(IsPassphraseOffered)
            .EnabledIf([](Dialog& page) { return !IsPassphraseAcquired(page); })
            .Help(7110),
        Password(IDC_PASSPHRASE, "EncryptionKeyData", PassphraseSlot(), kPassphraseCharacters)
            .Also(DEV_OPTION_FIELD(EncryptionKeyData))
            .Also(DEV_OPTION_FIELD(EncryptionKeyLen))
            .ShownIf(IsPassphraseOffered)
            .EnabledIf(
                [](Dialog& page) { return page.DeviceOptions().EncryptionKey != 0 && !IsPassphraseAcquired(page); })
            // A passphrase of the user's own keeps the tab until it is as the model's rule says.
            .Validate([](Dialog& page) {
                return CheckEditByRule(page.Window(), IDC_PASSPHRASE, {.maxLength = kPassphraseCharacters});
            })
            .Help(7110),
        Combo(IDC_WEB_TOOL, "Lumeview", DEV_OPTION_FIELD(Lumeview),
              [](Dialog& page) { return OptionList(page.Model().options["DeviceWebPageOptions"]); })
            .IconItems()
            .Validate([](Dialog& page) { return ComboBox_GetCurSel(page.Control(IDC_WEB_TOOL)) != CB_ERR; })
            .Label(IDC_WEB_TOOL_LABEL, "Lumeview")
            .Help(7120),
        Button(IDC_WEB_TOOL_OPEN, "LumeviewOpen",
               [](Dialog& page) {
                   if (page.DeviceOptions().Lumeview == 0) OpenPrinterWebPage(page);
               })
            .EnabledIf([](Dialog& page) { return page.DeviceOptions().Lumeview != 0 || HasDeviceAddress(page); })
            .Help(7130),
        Button(IDC_DEVICE_WEB_PAGE, "DeviceWebPage", OpenPrinterWebPage).NeverLocked(),
        Button(IDC_CONSUMABLES, "Consumables", [](Dialog& page) { page.OpenPopup(OpenConsumablesDlg); }).NeverLocked(),
        Picture(IDC_DEVICE_PICTURE,
                [](Dialog& page, const DRAWITEMSTRUCT& item) {
                    DrawPageView(IDD_DEVICE_OPTIONS, page.Window(), item.hDC, item.rcItem, page.Context(), false);
                })
            .NeverLocked()
            .Help(11100),
    };
    for (const auto& [icon, text] : kAddressWarnings) {
        rows.push_back(Picture(icon, bitmaps::kStop).ShownIf([](Dialog& page) { return !HasDeviceAddress(page); }));
    }
    return rows;
}

}  // namespace

uint8_t GetDevUserAuthenticationMode(const DevOption& current, const DeviceOptionList& options) {
    for (const auto& [value, mode] : kAuthenticationModes) {
        if (IsDeviceOptionValue(current, options, kAuthentication, value)) return mode;
    }
    return 0;
}

void ChooseDeviceOptionValue(DevOption& current, const DeviceOptionList& options, size_t option, size_t value) {
    if (option >= options.size() || option >= current.UsedOptionCount()) return;
    current.OptionIndex[option] = static_cast<uint32_t>(value);
    // A numbered tray is "OpInTray" and its number; the large-capacity and double-tray units ("OpInTrayUnit",
    // "OpInTrayDBUnit"), whose values name what is installed, are none and take no part.
    const auto trayNumber = [](std::string_view name) -> std::optional<int> {
        if (!name.starts_with(kTrayOption)) return std::nullopt;
        const std::string_view digits = name.substr(kTrayOption.size());
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::atoi(std::string(digits).c_str());
    };
    const std::optional<int> chosen = trayNumber(options[option].szKeyword);
    if (!chosen || value >= options[option].pValues.size()) return;
    const bool enables = options[option].pValues[value].szKeyword.starts_with("Ena");
    for (size_t other = 0; other < std::min(options.size(), current.UsedOptionCount()); ++other) {
        const DeviceOptionEntry& tray = options[other];
        const std::optional<int> number = trayNumber(tray.szKeyword);
        if (other == option || !number) continue;
        if (enables ? *number >= *chosen : *number <= *chosen) continue;
        const std::string_view wanted = enables ? "Ena" : "Dis";
        const auto found = std::ranges::find_if(
            tray.pValues, [&](const OptionRecord& candidate) { return candidate.szKeyword.starts_with(wanted); });
        if (found != tray.pValues.end())
            current.OptionIndex[other] = static_cast<uint32_t>(found - tray.pValues.begin());
    }
}

const DialogDescriptor& DeviceOptionsPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::PrinterPage,
        .id = IDD_DEVICE_OPTIONS,
        .texts = "Property_10",
        .caption = "Prop_Configure",
        .helpTopic = 7000,
        .rows = DeviceOptionRows(),
        .records = {Working(SelectionOf)},
        // The rules judge the options, and the hint tells of them, once the address is found and the device asked.
        .opening = {.check = false,
                    .fits = {FindDeviceAddress, AcquireAtActivation, ShowTrays, RememberAuthentication},
                    .checkAfterFits = true},
        .page = {.appliesAtInit = false, .commonHook = false},
        .onOpen = OnOpen,
        .onApplied = OnApplied,
        .onDestroy = [](Dialog& page) { ReleaseUsbStatus(page.Context()); },
        .onMessage = OnMessage,
        // What changes the device options; the lists, their captions and the ways to the device stay open to look.
        .locked = std::vector<int>{IDC_DEVICE_OPTION_VALUE, IDC_ACQUIRE_NOW, IDC_TRAY_MEDIA_REFRESH,
                                   IDC_CUSTOM_MEDIA_TYPES, IDC_ACQUISITION_SETTINGS, IDC_WEB_TOOL, IDC_WEB_TOOL_OPEN,
                                   IDC_USER_PASSPHRASE, IDC_PASSPHRASE},
    };
    return page;
}

}  // namespace orbelis::ui

extern "C" INT_PTR CALLBACK Prc_PrnDeviceOptionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(orbelis::ui::DeviceOptionsPage, window, message, wParam, lParam);
}
