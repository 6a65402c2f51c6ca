#include "dproc/mfp/uni/tabs/printer_settings_page.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <string>

#include "base/encoding.h"
#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/ui_variants.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/device/device_acquisition.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/popups/authentication_settings.h"
#include "dproc/mfp/uni/popups/overlay_shared_folder.h"
#include "dproc/mfp/uni/popups/secure_print_settings.h"
#include "dproc/mfp/uni/popups/user_paper_list.h"
#include "dproc/mfp/uni/popups/wake_on_lan.h"
#include "dproc/mfp/uni/settings/my_tab_store.h"
#include "dproc/mfp/uni/view/printer_view_pane.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/printer_settings.h"

namespace orbelis::ui {
namespace {

// How a stored MAC address begins: typed by the user, not reported by the device.
constexpr std::string_view kTypedMacTag = "<UI_>";
constexpr size_t kMacTextLimit = 68;
constexpr size_t kMacCipherCapacity = 73;

std::string ToWindowsLatin(std::wstring_view text) {
    constexpr UINT kWesternCodePage = 1252;
    const int size = WideCharToMultiByte(kWesternCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(kWesternCodePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

int PageId() {
    return IsUiVariantKey("_PRP_CONFIG_TYPE1") ? IDD_PRINTER_SETTINGS_T1 : IDD_PRINTER_SETTINGS;
}

// What the page remembers from its opening.
struct SettingsPageState {
    int16_t outputMethodPreserve = 0;
};

bool IsManagedLayout(Dialog& page) {
    return IsKind0Page(page.Context());
}

// Whether this user may let jobs spool metafiles: only an administrator of the printer, and not where secure print is
// forced on a connection of a system before Vista, which this driver does not run on.
bool MaySwitchSpooling(Dialog& page) {
    return HasPrinterAdminAccess(PrinterNameOf(page.Printer()));
}

bool OffersSecurePrintSettings(Dialog& page) {
    const ModelCapabilities& capabilities = page.Capabilities();
    return capabilities.nFixSecurePrint != 0 || capabilities.bPopupUserSettingDlg ||
           capabilities.bSecurePrintModeChoice;
}

// The custom tab's availability that applies to this printer: of a connection, of an administrator, of a user.
MyTabMode MyTabAvailability(Dialog& page) {
    const ModelCapabilities& capabilities = page.Capabilities();
    if (IsPrinterConnection(page.Printer())) return capabilities.nMyTab_Open_Client;
    const UniquePrinter administered = OpenPrinterByName(PrinterNameOf(page.Printer()), PRINTER_ACCESS_ADMINISTER);
    return administered ? capabilities.nMyTab_Open : capabilities.nMyTab_Open_User;
}

bool OffersMyTabManagement(Dialog& page) {
    return page.Capabilities().bMyTab_Management && MyTabAvailability(page) == MyTabMode::On;
}

// Turning sharing on asks for the folder first; without one, sharing stays off.
bool ChooseFolderWhenShared(Dialog& page) {
    return page.DeviceOptions().Overlay_Shared == 0 || page.OpenPopup(OpenOverlaySharedFolderDlg);
}

// The folder's popup probes the folder it is given, and the probe's outcome is no change of the user's: only another
// folder is. After a Cancel too the popup's passes have left their marks on the options.
void ChooseSharedFolder(Dialog& page) {
    const std::wstring before(DEV_OPTION_FIELD(OverlaySharedFolder).WideText(page.DeviceOptions()));
    const bool chosen = page.OpenPopup(OpenOverlaySharedFolderDlg);
    page.Recheck();
    if (chosen && DEV_OPTION_FIELD(OverlaySharedFolder).WideText(page.DeviceOptions()) != before) page.MarkChanged();
}

// The folder may have become unreachable, or writable, since the page was last in front.
bool ProbeSharedFolder(Dialog& page) {
    CheckOverlayShareFolder(page.Window(), page.Printer(), page.DeviceOptions());
    return false;
}

// Coming to the front, the tab has the device asked what the device library keeps of it, such as its MAC address,
// while the device options say so; not right after the sheet was applied, when the Device Options tab has just asked.
bool RefreshDevice(Dialog& page) {
    if (std::exchange(SheetLocal<AcquisitionSheet>(page.Context()).applied, false)) return false;
    if (!page.DeviceOptions().AutoAcquisition) return false;
    DeviceAcquisitionRecord record;
    RefreshSettingsTabDevice({.window = page.Window(),
                              .context = page.Context(),
                              .com = static_cast<OAPICom*>(page.Sheet().oapiCom),
                              .record = &record});
    return false;
}

// What the management of My Tab decides, which is no change of the page's.
bool SyncMyTab(Dialog& page) {
    SyncMyTabManagement(page.Printer(), page.Capabilities(), page.DeviceOptions());
    return false;
}

// The lines of the switches and buttons, top to bottom, by the controls that stand on each. Where the model offers
// none of a line's controls, the lines below close up, so that the page shows no holes.
const std::vector<int> kLines[] = {
    {IDC_EMF_SPOOL},
    {IDC_CONSTRAINT_MESSAGES},
    {IDC_SERVER_FORMS},
    {IDC_FIRST_SHEET_ALL},
    {IDC_HARD_SECURITY},
    {IDC_OVERLAY_SHARING, IDC_OVERLAY_FOLDER},
    {IDC_OUTPUT_METHOD_PRESERVE},
    {IDC_SECURE_PRINT_SETTINGS, IDC_AUTHENTICATION_SETTINGS},
    {IDC_WAKE_ON_LAN_SETTINGS, IDC_USER_PAPER},
    {IDC_MY_TAB_MANAGEMENT},
};

bool IsOffered(Dialog& page, int controlId) {
    const Row* row = page.FindRow(controlId);
    return row && (!row->shownIf || row->shownIf(page));
}

void CloseUpHiddenLines(Dialog& page) {
    const HWND window = page.Window();
    const auto top = [&](int id) { return GetDlgItemClientRect(window, id).top; };
    int shift = 0;
    for (size_t line = 0; line < std::size(kLines); ++line) {
        const int from = std::ranges::min(kLines[line] | std::views::transform(top));
        const int to = line + 1 < std::size(kLines) ? std::ranges::min(kLines[line + 1] | std::views::transform(top))
                                                    : top(IDC_SEPARATOR);
        if (std::ranges::none_of(kLines[line], [&](int id) { return IsOffered(page, id); })) {
            shift += to - from;
            continue;
        }
        if (shift == 0) continue;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT place{};
            GetWindowRect(child, &place);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
            if (place.top < from || place.top >= to) continue;
            SetWindowPos(child, nullptr, place.left, place.top - shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            const int id = GetDlgCtrlID(child);
            if (StopIconEntry* icon = IsStopIconId(id) ? FindStopIcon(window, id) : nullptr)
                icon->place = GetDlgItemClientRect(window, id);
        }
    }
}

void OnOpen(Dialog& page) {
    CloseUpHiddenLines(page);
    SyncMyTab(page);
    page.Local<SettingsPageState>().outputMethodPreserve = page.DeviceOptions().OutputMethodPreserve;
    LoadStoredMacAddress(page.Context());
    SheetState& sheet = page.Sheet();
    std::ranges::copy(sheet.macAddress, sheet.macAddressBackup);
}

// While the output method is kept, the user's own choice of it is kept beside the printer's.
void StoreOutputMethod(Dialog& page) {
    const int16_t preserve = page.DeviceOptions().OutputMethodPreserve;
    int16_t& started = page.Local<SettingsPageState>().outputMethodPreserve;
    if ((preserve != 0) == (started != 0)) return;
    DocDMode& settings = page.Settings();
    if (preserve) {
        kOutputMethodValue.Write(page.Printer(), static_cast<uint8_t>(settings.nOutputMethod));
    } else if (const auto stored = kOutputMethodValue.Read(page.Printer())) {
        settings.nOutputMethod = *stored;
    }
    started = preserve;
}

void StoreMacAddress(Dialog& page) {
    SheetState& sheet = page.Sheet();
    if (GetWakeOnLanModelKind(page.Capabilities()) != 1) return;
    if (std::wstring_view(sheet.macAddress) == std::wstring_view(sheet.macAddressBackup)) return;
    std::string text(kTypedMacTag);
    text += ToWindowsLatin(std::wstring_view(sheet.macAddress).substr(0, kMacTextLimit));
    const std::optional<Bytes> cipher = TextCipher(page.Printer()).EncryptUIText(text, kMacCipherCapacity);
    if (cipher && !cipher->empty() && SetPrinterMacAddress(page.Printer(), *cipher)) {
        std::ranges::copy(sheet.macAddress, sheet.macAddressBackup);
    }
}

void OnApply(Dialog& page) {
    StoreOutputMethod(page);
    StoreMyTabManagement(page.Printer(), page.Capabilities(), page.DeviceOptions());
    StoreMacAddress(page);
}

INT_PTR OpenMyTabManagementDlg(HWND parent, const PageContext* context);

Rows SettingsRows() {
    const auto capability = [](bool ModelCapabilities::*flag) {
        return [flag](Dialog& page) { return page.Capabilities().*flag; };
    };
    return {
        Caption(IDC_SETTINGS_LABEL, "PrinterSettings").Help(8010),
        Check(IDC_EMF_SPOOL, "EMFSpool", DEV_OPTION_FIELD(EMFSpool))
            .StopIcon(IDC_EMF_SPOOL_STOP)
            .ShownIf([](Dialog& page) { return IsManagedLayout(page) && page.Capabilities().bEMFSpool; })
            .EnabledIf(MaySwitchSpooling)
            .Help(8040),
        Check(IDC_CONSTRAINT_MESSAGES, "DisplayConstMsg", DEV_OPTION_FIELD(DisplayConstMsg)).Help(8050),
        // A host that tracks changes offers the server's forms itself.
        Check(IDC_SERVER_FORMS, "UseServerForm", DEV_OPTION_FIELD(UseServerForm))
            .ShownIf([](Dialog& page) { return !IsChangeTrackingOn(page.Context()); })
            .Help(8060),
        Check(IDC_FIRST_SHEET_ALL, "FirstSheetAll", DEV_OPTION_FIELD(FirstSheetAll))
            .ShownIf(capability(&ModelCapabilities::bFirstSheetAll))
            .Help(8075),
        Check(IDC_HARD_SECURITY, "HardSecurityMode", DEV_OPTION_FIELD(HardSecurityMode))
            .ShownIf(capability(&ModelCapabilities::bHardSecurityMode))
            .Help(8080),
        Check(IDC_OVERLAY_SHARING, "Overlay_Shared", DEV_OPTION_FIELD(Overlay_Shared))
            .StopIcon(IDC_OVERLAY_SHARING_STOP)
            .Confirm(ChooseFolderWhenShared)
            .ShownIf(capability(&ModelCapabilities::bOverlay_Shared))
            .Help(8089),
        Button(IDC_OVERLAY_FOLDER, "OverlaySharedFolder", ChooseSharedFolder)
            .ShownIf(capability(&ModelCapabilities::bOverlay_Shared))
            .EnabledIf(IsOn(DEV_OPTION_FIELD(Overlay_Shared)))
            .Help(8091),
        Check(IDC_OUTPUT_METHOD_PRESERVE, "OutputMethodPreserve", DEV_OPTION_FIELD(OutputMethodPreserve))
            .StopIcon(IDC_OUTPUT_METHOD_PRESERVE_STOP)
            .ShownIf(capability(&ModelCapabilities::bOutputMethodPreserve))
            .Help(8215),
        PopupButton(IDC_SECURE_PRINT_SETTINGS, "SecPrintSetting", OpenSecurePrintSettingDlg)
            .ShownIf(OffersSecurePrintSettings)
            .EnabledIf(IsOn(DEV_OPTION_FIELD(OutputMethodPreserve)))
            .Help(8214),
        PopupButton(IDC_AUTHENTICATION_SETTINGS, "AuthenticSetting", OpenAuthenticSettingDlg).Help(8096),
        PopupButton(IDC_WAKE_ON_LAN_SETTINGS, "WakeOnLANSetting", OpenWakeOnLanSettingDlg)
            .ShownIf([](Dialog& page) { return GetWakeOnLanModelKind(page.Capabilities()) != 0; })
            .Help(8300),
        PopupButton(IDC_USER_PAPER, "SetCustomPaper",
                    [](HWND parent, const PageContext* context) { return OpenUserPaperListDlg(parent, context); })
            .ShownIf(IsManagedLayout)
            .Help(8070),
        PopupButton(IDC_MY_TAB_MANAGEMENT, "MT_Management", OpenMyTabManagementDlg)
            .ShownIf(OffersMyTabManagement)
            .Help(8200),
        Picture(IDC_PRINTER_PICTURE,
                [](Dialog& page, const DRAWITEMSTRUCT& item) {
                    DrawPageView(PageId(), page.Window(), item.hDC, item.rcItem, page.Context(), false);
                })
            .NeverLocked()
            .Help(11100),
    };
}

// The management of the custom tab, edited as four plain switches: the third shows that users may not edit it.
struct MyTabManagement {
    uint8_t managed;
    uint8_t shared;
    uint8_t locked;
    uint8_t guide;
};

MyTabManagement& LoadManagement(Dialog& dialog) {
    MyTabManagement& management = dialog.Local<MyTabManagement>();
    const DevOption& options = dialog.DeviceOptions();
    management = {options.MT_MngOpen, options.MT_MngShare, static_cast<uint8_t>(!options.MT_MngEdit),
                  options.MT_MngGuide};
    return management;
}

bool Checked(Dialog& dialog, uint8_t MyTabManagement::*field) {
    return dialog.Working<MyTabManagement>().*field != 0;
}

INT_PTR CALLBACK MyTabManagementDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(MyTabManagementPopup, window, message, wParam, lParam);
}

INT_PTR OpenMyTabManagementDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_MY_TAB_MANAGEMENT, MyTabManagementDlgProc, context);
}

}  // namespace

int GetWakeOnLanModelKind(const ModelCapabilities& capabilities) {
    struct Row {
        int method;
        bool offersSwitch;
        int kind;
    };
    static constexpr Row kKinds[] = {{0, false, 0}, {0, true, 0}, {1, false, 0}, {1, true, 1},
                                     {2, false, 0}, {2, true, 1}, {3, false, 1}, {3, true, 1}};
    const auto found = std::ranges::find_if(kKinds, [&](const Row& row) {
        return row.method == capabilities.nWakeOnCall && row.offersSwitch == capabilities.bWakeOnCall_UI;
    });
    return found == std::end(kKinds) ? 0 : found->kind;
}

const DialogDescriptor& PrinterSettingsPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::PrinterPage,
        .id = PageId(),
        .texts = "Property_11",
        .caption = "Prop_Settings",
        .helpTopic = 8000,
        // Without the right to change the printer's settings every switch is locked, those of the first sheet and of
        // hard security too: the page offers no change that it could not apply.
        .rows = SettingsRows(),
        // The constraints, and the stop icons that they light, judge the folder and the device as just found.
        .opening = {.check = false, .fits = {ProbeSharedFolder, RefreshDevice, SyncMyTab}, .checkAfterFits = true},
        .page = {.validatesOnLeave = false, .appliesAtInit = false, .commonHook = false},
        .extendedCombos = false,
        .onOpen = OnOpen,
        .onApply = OnApply,
    };
    return page;
}

const DialogDescriptor& MyTabManagementPopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_MY_TAB_MANAGEMENT,
        .texts = "Dlg_MyTab_Management",
        .helpTopic = 8201,
        .rows =
            {
                Check(IDC_MY_TAB_MANAGED, "MT_MngOpen", RECORD_FIELD(MyTabManagement, managed)).Help(8202),
                Check(IDC_MY_TAB_SHARED, "MT_MngShare", RECORD_FIELD(MyTabManagement, shared))
                    .EnabledIf([](Dialog& dialog) { return Checked(dialog, &MyTabManagement::managed); })
                    .Help(8203),
                Check(IDC_MY_TAB_LOCKED, "MT_MngEdit", RECORD_FIELD(MyTabManagement, locked))
                    .EnabledIf([](Dialog& dialog) { return Checked(dialog, &MyTabManagement::managed); })
                    .Help(8204),
                Check(IDC_MY_TAB_GUIDE, "MT_MngGuide", RECORD_FIELD(MyTabManagement, guide))
                    .EnabledIf([](Dialog& dialog) {
                        return Checked(dialog, &MyTabManagement::managed) &&
                               !Checked(dialog, &MyTabManagement::shared) && !Checked(dialog, &MyTabManagement::locked);
                    })
                    .Help(8205),
            },
        .records = {Working(LoadManagement)},
        .opening = {.check = false, .hint = false},
        .extendedCombos = false,
        .onAccept =
            [](Dialog& dialog) {
                const MyTabManagement& management = dialog.Working<MyTabManagement>();
                DevOption& options = dialog.DeviceOptions();
                options.MT_MngOpen = management.managed != 0;
                options.MT_MngShare = management.shared != 0;
                options.MT_MngEdit = management.locked == 0;
                options.MT_MngGuide = management.guide != 0;
                return true;
            },
    };
    return popup;
}

}  // namespace orbelis::ui

extern "C" INT_PTR CALLBACK Prc_PrnSettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(orbelis::ui::PrinterSettingsPage, window, message, wParam, lParam);
}
