/*
 * Walks through the pages and popups of the driver's user interface and saves a PNG of each one it
 * can reach. For a page or a popup of a page, PhotographSheet opens a new sheet and Photograph
 * selects the page and takes the steps of the stop. A popup is modal, so the step that opens it
 * does not return until it closes; meanwhile a Photographer, driven by a timer, takes the steps
 * inside, saves the picture and cancels the popup. The popups of a job start come from exports of
 * the plug-in and are handled by the same class.
 */
#include "host/program/sheet_tour.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>
#include <optional>

#include "base/file.h"
#include "common/exports/ui_exports.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/records/option_values.h"
#include "host/core/plugin_sheet.h"
#include "host/program/screenshot.h"
#include "platform/module.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/color_adjust.h"
#include "resources/dialogs/cover.h"
#include "resources/dialogs/device_options.h"
#include "resources/dialogs/device_overlays.h"
#include "resources/dialogs/finishing.h"
#include "resources/dialogs/layout.h"
#include "resources/dialogs/my_tab.h"
#include "resources/dialogs/other.h"
#include "resources/dialogs/per_page.h"
#include "resources/dialogs/printer_settings.h"
#include "resources/dialogs/quality.h"
#include "resources/dialogs/user_authentication.h"
#include "resources/dialogs/user_paper_list.h"
#include "resources/dialogs/watermarks.h"
#include "resources/dialogs/watermarks_stamps.h"

namespace orbelis::host {
namespace {

// By its template, which is where it stands whichever pages come before it.
enum Page {
    kMyTab = IDD_MY_TAB,
    kBasic = IDD_BASIC,
    kLayout = IDD_LAYOUT,
    kFinishing = IDD_FINISHING,
    kCover = IDD_COVER,
    kWatermarks = IDD_WATERMARKS,
    kQuality = IDD_QUALITY,
    kQualityMono = IDD_QUALITY_MONO,
    kQualityPrinterMono = IDD_QUALITY_PRINTER_MONO,
    kOther = IDD_OTHER,
    // Of the printer's properties
    kPrinterSettings = IDD_PRINTER_SETTINGS,
    kDeviceOptions = IDD_DEVICE_OPTIONS,
};

// These pages are on the sheet that is opened from the core alone, without settings.
bool IsPrinterSheetPage(Page page) {
    return page == kPrinterSettings || page == kDeviceOptions;
}

// Not an index: Take turns it into the last one, so a list of 5 entries gives 4. TakeWithin has no
// such rule and passes entries on as they are.
constexpr int kLastEntry = -1;
constexpr int kTwoSidedEntry = 1;
constexpr int kBookletEntry = 2;
constexpr int kSecurePrintEntry = 1;
constexpr int kDeviceOverlaysEntry = 3;  // "device overlays" of the overlay modes
constexpr int kTabKindLine = 1;          // of the per-page entry's kinds of setting
constexpr int kTabSheetEntry = 1;        // "tab sheet" of the options of that kind

/// Presses a button, makes sure that a box is checked, picks an entry of a list or types a text.
struct Step {
    int controlId;
    // Empty for a button or a box; otherwise the zero-based index to select.
    std::optional<int> entry = {};
    // Read by TakeWithin only; Take pays no attention to it.
    const wchar_t* text = nullptr;
    bool hidden = false;  // a button that this layout or model hides, pressed all the same to picture its popup
};

/// The picture is of the popup that the last step opens or, without steps, of the page. The steps `within` are taken
/// in the popups that open, each up to a button that opens the next one, and the picture is of the last popup.
struct Stop {
    const wchar_t* name;
    Page page;
    std::vector<Step> steps = {};
    std::vector<Step> within = {};
    // Zero-based; 0 leaves the popup on the tab it opened with.
    int popupTab = 0;                      // of a popup with a tab control, the tab to show
    // Gets a copy of the settings, so the change does not reach later stops. It is not called for
    // the pages of the printer's properties.
    void (*prepare)(DocDMode&) = nullptr;  // settings that the sheet opens with, where no step of a page reaches them
};

// The device's own colour settings, which no entry of the sample models' lists chooses.
void MatchColoursByDevice(DocDMode& settings) {
    settings.nColorMatch = kColorMatchCustom;
}

// Each stop starts from a newly opened sheet, so its steps must include everything the popup
// depends on: "booklet" first picks entry 2 of the duplex list, then presses the details button.
// The name becomes the file name and must be unique, or a later picture replaces an earlier one.
const Stop kStops[] = {
    {L"my-tab", kMyTab},
    {L"customize-my-tab", kMyTab, {{IDC_MY_TAB_CUSTOMISE}}},
    {L"basic", kBasic},
    {L"custom-size", kBasic, {{IDC_PAPER, kLastEntry}}},
    {L"tray-paper", kBasic, {{IDC_TRAY, 1}, {IDC_TRAY_MEDIA_TYPE}}},
    {L"user-settings", kBasic, {{IDC_OUTPUT_METHOD, kSecurePrintEntry}}},
    {L"authentication-from-basic", kBasic, {{IDC_AUTHENTICATION}}},
    {L"layout", kLayout},
    {L"pages-per-sheet", kLayout, {{IDC_NUP_ON}, {IDC_NUP_DETAILS}}},
    {L"booklet", kLayout, {{IDC_DUPLEX, kBookletEntry}, {IDC_BOOKLET_DETAILS}}},
    {L"binding-margin", kLayout, {{IDC_DUPLEX, kTwoSidedEntry}, {IDC_BIND_SHIFT}, {IDC_BIND_SHIFT_DETAILS}}},
    {L"image-shift", kLayout, {{IDC_DUPLEX, kTwoSidedEntry}, {IDC_IMAGE_SHIFT}, {IDC_IMAGE_SHIFT_DETAILS}}},
    {L"print-position", kLayout, {{IDC_PRINT_POSITION}}},
    {L"finishing", kFinishing},
    {L"perfect-binding", kFinishing, {{IDC_PERFECT_BINDING}, {IDC_PERFECT_BINDING_DETAILS}}},
    {L"cover", kCover},
    {L"carbon-copy", kCover, {{IDC_CARBON_COPY}}},
    {L"per-page-settings", kCover, {{IDC_PER_PAGE}, {IDC_PER_PAGE_EDIT}}},
    {L"per-page-list-name", kCover, {{IDC_PER_PAGE}, {IDC_PER_PAGE_EDIT}}, {{IDC_PP_LIST_RENAME}}},
    {L"per-page-hole-punch", kCover, {{IDC_PER_PAGE}, {IDC_PER_PAGE_EDIT}}, {{IDC_PP_PUNCH}}},
    {L"per-page-staple", kCover, {{IDC_PER_PAGE}, {IDC_PER_PAGE_EDIT}}, {{IDC_PP_STAPLE}}},
    {L"tab-paper", kCover, {{IDC_PER_PAGE}, {IDC_PER_PAGE_EDIT}}, {{IDC_PP_TAB_PAPER}}},
    {L"tab-text",
     kCover,
     {{IDC_PER_PAGE}, {IDC_PER_PAGE_EDIT}},
     {{IDC_PP_ADD},
      {IDC_PP_PAGES, {}, L"1"},
      {IDC_PP_KINDS, kTabKindLine},
      {IDC_PP_OPTION, kTabSheetEntry},
      {IDC_PP_CAPTION, {}, L"Annex"},
      {IDC_PP_CAPTION_DETAILS}}},
    {L"watermarks", kWatermarks},
    {L"watermark-edit", kWatermarks, {{IDC_WATERMARK}, {IDC_WATERMARK_EDIT}}},
    {L"overlay-forms", kWatermarks, {{IDC_OVERLAY_FORM_LIST}}},
    {L"device-overlays", kWatermarks, {{IDC_OVERLAY_MODE, kDeviceOverlaysEntry}, {IDC_OVERLAY_HOST_DEVICE}}},
    {L"device-overlay-order",
     kWatermarks,
     {{IDC_OVERLAY_MODE, kDeviceOverlaysEntry}, {IDC_OVERLAY_HOST_DEVICE}},
     {{IDC_FRONT_OVERLAY}, {IDC_FRONT_OVERLAY_ORDER}}},
    {L"copy-protection", kWatermarks, {{IDC_COPY_PROTECT}, {IDC_COPY_PROTECT_DETAIL}}},
    {L"date-time-page-number", kWatermarks, {{IDC_DATE_TIME}, {IDC_DATE_TIME_PAGE_DETAIL}}},
    {L"device-header-footer", kWatermarks, {{IDC_HEADER_FOOTER}, {IDC_HEADER_FOOTER_DETAIL}}},
    {L"quality", kQuality, {}},
    {L"color-adjustment", kQuality, {{IDC_COLOR_ADJUST}}},
    {L"color-adjustment-profiles", kQuality, {{IDC_COLOR_ADJUST}}, {}, 1},
    {L"color-adjustment-other", kQuality, {{IDC_COLOR_ADJUST}}, {}, 2},
    {L"color-profile-manager", kQuality, {{IDC_COLOR_ADJUST}}, {{IDC_MANAGE_PROFILES}}},
    {L"quality-mono", kQualityMono},
    {L"mono-image-adjustment", kQualityMono, {{IDC_IMAGE_ADJUST}}},
    {L"quality-printer-mono", kQualityPrinterMono},
    {L"printer-mono-image-adjustment", kQualityPrinterMono, {{IDC_IMAGE_ADJUST}}},
    {.name = L"device-color-settings",
     .page = kQuality,
     .steps = {{.controlId = IDC_COLOR_DETAIL, .hidden = true}},
     .prepare = MatchColoursByDevice},
    {L"other", kOther},
    {L"version-information", kOther, {{IDC_VERSION_INFO}}},
    {L"save-favorite", kBasic, {{IDC_LANDSCAPE}, {IDC_SAVE_EASYSET}}},
    {L"edit-favorites", kBasic, {{IDC_EDIT_EASYSET}}},
    {L"printer-settings", kPrinterSettings},
    {L"secure-print-settings", kPrinterSettings, {{IDC_OUTPUT_METHOD_PRESERVE}, {IDC_SECURE_PRINT_SETTINGS}}},
    {L"authentication-settings", kPrinterSettings, {{IDC_AUTHENTICATION_SETTINGS}}},
    {L"wake-on-lan-settings", kPrinterSettings, {{IDC_WAKE_ON_LAN_SETTINGS}}},
    {L"user-paper-list",
     kPrinterSettings,
     {{.controlId = IDC_USER_PAPER, .hidden = true}},
     {{IDC_PAPER_ADD}, {IDC_PAPER_NAME, {}, L"Postcard Wide"}}},
    {L"overlay-shared-folder", kPrinterSettings, {{.controlId = IDC_OVERLAY_FOLDER, .hidden = true}}},
    {L"my-tab-management", kPrinterSettings, {{.controlId = IDC_MY_TAB_MANAGEMENT, .hidden = true}}},
    {L"device-options", kDeviceOptions},
    {L"custom-media-types", kDeviceOptions, {{IDC_CUSTOM_MEDIA_TYPES}}},
    {L"consumables", kDeviceOptions, {{IDC_CONSUMABLES}}},
    {L"acquisition-settings", kDeviceOptions, {{IDC_ACQUISITION_SETTINGS}}},
    {L"tray-media", kDeviceOptions, {{IDC_TRAY_MEDIA_REFRESH}}},
};

// Sets the state of a control and then sends the page the notification a user's action would
// cause, since setting a selection or a check by message does not send one.
void Take(HWND page, const Step& step) {
    const HWND control = GetDlgItem(page, step.controlId);
    // A missing control is null and counts as not visible. The step is then passed over without an
    // error; if it was to open the popup, HasPicture stays false and the stop is left out of the
    // result.
    if (!step.hidden && (!IsWindowVisible(control) || !IsWindowEnabled(control))) return;
    if (step.entry) {
        ComboBox_SetCurSel(control, *step.entry == kLastEntry ? ComboBox_GetCount(control) - 1 : *step.entry);
    } else if (Button_GetCheck(control) == BST_CHECKED) {
        // A push button reports itself as unchecked, so it gets past this test and is pressed;
        // only a box that is already checked stops here.
        return;
    } else {
        Button_SetCheck(control, BST_CHECKED);
    }
    // Sent, not posted: the next step starts when the page has dealt with this one, including any
    // modal popup it opened.
    FORWARD_WM_COMMAND(page, step.controlId, control, step.entry ? CBN_SELENDOK : BN_CLICKED, SendMessageW);
}

/// While it lives, looks at the modal dialogs of the thread: agrees to a message, photographs and cancels a popup.
class Photographer {
public:
    Photographer(HWND sheet, std::wstring path, std::vector<Step> within = {}, int tab = 0)
        : sheet_(sheet), path_(std::move(path)), tab_(tab), within_(std::move(within)) {
        current_ = this;
    }
    // A copy would hold the same timer id and kill the timer of the first.
    Photographer(const Photographer&) = delete;
    Photographer& operator=(const Photographer&) = delete;
    ~Photographer() { KillTimer(nullptr, timer_); }

    // Hands on what Visit caught, back in the caller's own flow, where an exception no longer has
    // to cross system code.
    bool HasPicture() const {
        if (failure_) std::rethrow_exception(failure_);
        return hasPicture_;
    }

private:
    // Called when WM_TIMER is dispatched, which the message loop of a modal popup does too. That
    // is how this code runs while Take waits for the popup to close.
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(
            GetCurrentThreadId(), [](HWND window, LPARAM) WINAPI { return current_->Visit(window); }, 0);
    }

    // TRUE goes on to the next window, FALSE ends the enumeration, so at most one popup is dealt
    // with per tick. It is called back by the system and so must not throw.
    BOOL Visit(HWND window) noexcept {
        // A modal dialog disables its owner, so with popups on top of each other only the front
        // one passes. For the popups of a job start sheet_ is null and excludes nothing.
        if (window == sheet_ || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
        if (GetClassWord(window, GCW_ATOM) != kDialogClass) return TRUE;
        // Every popup has a line above its buttons, a Defaults or Help button or a hint; no message box has one.
        const bool isPopup = GetDlgItem(window, IDC_SEPARATOR) || GetDlgItem(window, IDC_DEFAULTS) ||
                             GetDlgItem(window, IDHELP) || GetDlgItem(window, IDC_HINT_TEXT);
        // EndDialog gives nonzero on success, so a closed message ends the enumeration and a
        // failure lets it go on.
        if (!isPopup) return !EndDialog(window, GetDlgItem(window, IDYES) ? IDYES : IDOK);
        // Clears away the popups beneath the pictured one: once the profile manager is cancelled,
        // a later tick finds the colour adjustment enabled again and cancels it too.
        if (hasPicture_ || failure_) {
            SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
            return FALSE;
        }
        // The picture waits for a later tick than the last step. With a button and then a text,
        // one visit moves taken_ from 0 to 1, the next to 2, and the one after finds 2 < 2 false
        // and takes the picture.
        if (taken_ < within_.size()) {
            TakeWithin(window);
            return FALSE;
        }
        try {
            if (tab_ != 0) ShowTab(window);
            SaveScreenshot(window, path_);
            hasPicture_ = true;
        } catch (...) {
            failure_ = std::current_exception();
        }
        // Done after a failure as well, or the popup would stay open and the step that opened it
        // would never return.
        SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
        return FALSE;
    }

    // As a click on the tab would, so that the popup may refuse and shows the page.
    void ShowTab(HWND popup) const {
        // Selecting a tab by message sends no notifications, so both are sent by hand around the
        // selection. A nonzero answer to the first means that the popup refuses, and the tab stays
        // as it was.
        const HWND tabs = FindWindowExW(popup, nullptr, WC_TABCONTROLW, nullptr);
        if (!tabs) return;
        NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGING)};
        if (SendMessageW(popup, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header))) return;
        TabCtrl_SetCurSel(tabs, tab_);
        header.code = TCN_SELCHANGE;
        SendMessageW(popup, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
        RedrawWindow(popup, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    // Up to the next button, which is pressed once this visit has ended, as it may open a popup.
    void TakeWithin(HWND popup) {
        while (taken_ < within_.size()) {
            // Counted before the step is taken, so that a visit made while the popup handles the
            // message does not take it again.
            const Step& step = within_[taken_++];
            const HWND control = GetDlgItem(popup, step.controlId);
            if (step.text) {
                SetWindowTextW(control, step.text);
            } else if (step.entry && IsWindowOfClass(control, L"ListBox")) {
                ListBox_SetCurSel(control, *step.entry);
                FORWARD_WM_COMMAND(popup, step.controlId, control, LBN_SELCHANGE, SendMessageW);
            } else if (step.entry) {
                ComboBox_SetCurSel(control, *step.entry);
                FORWARD_WM_COMMAND(popup, step.controlId, control, CBN_SELENDOK, SendMessageW);
            } else if (IsCheckBox(control)) {
                if (Button_GetCheck(control) == BST_CHECKED) continue;
                Button_SetCheck(control, BST_CHECKED);
                FORWARD_WM_COMMAND(popup, step.controlId, control, BN_CLICKED, SendMessageW);
            } else {
                // Posted messages are fetched ahead of WM_TIMER, so the press is handled before
                // the next tick. The remaining steps then go to whichever popup is in front.
                PostMessageW(popup, WM_COMMAND, MAKEWPARAM(step.controlId, BN_CLICKED),
                             reinterpret_cast<LPARAM>(control));
                return;
            }
        }
    }

    static bool IsCheckBox(HWND control) {
        // The type is a number in the low bits, not a set of flags, so it is masked out and
        // compared whole. A three-state box does not count and is treated as a button.
        const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
        return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
    }

    static bool IsWindowOfClass(HWND window, const wchar_t* name) {
        wchar_t found[32] = {};
        GetClassNameW(window, found, static_cast<int>(std::size(found)));
        // Case is ignored, as it is in window class names.
        return _wcsicmp(found, name) == 0;
    }

    static constexpr UINT kPollMilliseconds = 50;
    // 32770 in decimal, the system's class for dialogs, also written #32770.
    static constexpr WORD kDialogClass = 0x8002;
    // The timer callback carries no pointer to an object, so it finds it here. Only the
    // Photographer made last is served.
    static inline Photographer* current_ = nullptr;

    HWND sheet_;
    std::wstring path_;
    int tab_;
    std::vector<Step> within_;
    size_t taken_ = 0;
    // Starts before the constructor's body sets current_, which is in time: a tick needs a
    // dispatched message, and none is dispatched in between.
    UINT_PTR timer_ = SetTimer(nullptr, 0, kPollMilliseconds, OnTimer);
    bool hasPicture_ = false;
    std::exception_ptr failure_;
};

bool Photograph(HWND sheet, const Stop& stop, const std::wstring& path) {
    // The page of a variant that this build leaves out is not there, nor My Tab of a model without it.
    if (PropSheet_IdToIndex(sheet, stop.page) < 0) return false;
    // Made before the page changes, so that a message box or popup opened by the change is dealt
    // with too.
    const Photographer photographer(sheet, path, stop.within, stop.popupTab);
    PropSheet_SetCurSelByID(sheet, stop.page);
    // Empties the queue without waiting for more, so that posted work and painting are done before
    // the picture or the first step.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    if (stop.steps.empty()) SaveScreenshot(sheet, path);
    for (const Step& step : stop.steps) Take(PropSheet_GetCurrentPageHwnd(sheet), step);
    // Without steps, the picture has been written by now or SaveScreenshot has thrown.
    return stop.steps.empty() || photographer.HasPicture();
}

// The popups that the plug-in opens when a job starts, through their exports.
struct JobStartStop {
    const wchar_t* name;
    const char* exportName;
    std::vector<Step> within = {};
};

const JobStartStop kJobStartStops[] = {
    {L"middle-server-authentication", "Popup_MiddleServerAuthenticDlg"},
    {L"user-settings-at-job-start", "Popup_UserSettingDlgT2"},
    {L"secure-print-at-job-start", "Popup_UserSettingSecurityDlg"},
    {L"user-authentication-at-job-start", "Popup_UserAuthenticDlg"},
    {L"authentication-server-at-job-start", "Popup_UserAuthenticDlg", {{IDC_AUTH_SERVER_SETTINGS}}},
};

bool Photograph(DriverCore& core, const DevMode& settings, const JobStartStop& stop, const std::wstring& path) {
    const HMODULE ui = LoadLibraryW(JoinPath(DriverFilesDirectory(), L"VELDRW_U.dll").c_str());
    // The exports in the table are all called through the type of this one function, so a new
    // entry must take the same argument.
    const auto popup = FindExport<decltype(Popup_MiddleServerAuthenticDlg)>(ui, stop.exportName);
    if (!popup) return false;
    // The popup gets a writable pointer to the record; the copy keeps its changes out of the
    // settings for the next stops.
    DevMode job = settings;
    DocDMode& record = job.PluginRecord<DocDMode>();
    // Default options stand in when the printer has no such value stored.
    DevOption options = ReadPrinterData(core.Printer(), L"DevOption").As<DevOption>().value_or(DevOption{});
    HANDLE printer = core.Printer();
    UserSettingPopupArgs arguments{&record, &options, &printer, nullptr};
    const Photographer photographer(nullptr, path, stop.within);
    popup(&arguments);
    const bool pictured = photographer.HasPicture();
    FreeLibrary(ui);
    return pictured;
}

// The notice of the blank-page check, which the plug-in may open when a job starts.
bool PhotographBlankPageNotice(DriverCore& core, const std::wstring& path) {
    const HMODULE ui = LoadLibraryW(JoinPath(DriverFilesDirectory(), L"VELDRW_U.dll").c_str());
    const auto notice = FindExport<decltype(Popup_ChkBlankRatioDlg)>(ui, "Popup_ChkBlankRatioDlg");
    if (!notice) return false;
    HANDLE printer = core.Printer();
    // The second element is the address of the local handle variable, not the handle, so the
    // variable must live until the call returns.
    const uint32_t record[2] = {0, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&printer))};
    const Photographer photographer(nullptr, path);
    notice(record);
    const bool pictured = photographer.HasPicture();
    FreeLibrary(ui);
    return pictured;
}

}  // namespace

std::vector<std::wstring> PhotographSheet(DriverCore& core, const DevMode& settings, const std::wstring& folder) {
    // The result is not looked at, since the folder may exist already. One that cannot be made
    // shows when the first picture fails to save.
    CreateDirectoryW(folder.c_str(), nullptr);
    std::vector<std::wstring> written;
    for (const Stop& stop : kStops) {
        const std::wstring path = folder + L"/" + stop.name + L".png";
        // Optional, so that one of three constructions can fill it; the sheet is destroyed at the
        // end of each round, before the next opens.
        std::optional<PluginSheet> sheet;
        if (IsPrinterSheetPage(stop.page)) {
            sheet.emplace(core);
        } else if (stop.prepare) {
            DevMode prepared = settings;
            stop.prepare(prepared.PluginRecord<DocDMode>());
            sheet.emplace(core, prepared);
        } else {
            sheet.emplace(core, settings);
        }
        // A stop that cannot be reached is just missing from the list. An exception ends the whole
        // tour, and the pictures written so far stay on disk.
        if (Photograph(sheet->Open(), stop, path)) written.push_back(path);
    }
    for (const JobStartStop& stop : kJobStartStops) {
        const std::wstring path = folder + L"/" + stop.name + L".png";
        if (Photograph(core, settings, stop, path)) written.push_back(path);
    }
    if (const std::wstring path = folder + L"/blank-page-notice.png"; PhotographBlankPageNotice(core, path))
        written.push_back(path);
    return written;
}

}  // namespace orbelis::host
