#include "dproc/mfp/uni/tabs/other_page.h"

#include <algorithm>
#include <cstddef>

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/ui_variants.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/sender_settings.h"
#include "dproc/mfp/uni/popups/version_info.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "generated/text_ids.h"
#include "platform/host_process.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/other.h"

namespace orbelis::ui {
namespace {

// "UserAuthentic_UseEngine"
constexpr int kUseEngineType2 = 2;

// The threshold's bounds when the data file gives none that is positive.
constexpr int kLeastThreshold = 1;
constexpr int kGreatestThreshold = 20;

// The switches whose texts My Tab shortens to the room of its columns.
constexpr int kSwitchesShortenedInMyTab[] = {IDC_EXCEL_JOB,   IDC_SLIDE_BACKGROUND,    IDC_EMAIL_NOTIFY,
                                             IDC_RECTANGLES,  IDC_TWO_COLOR_GRADATION, IDC_DEVICE_SIGN_IN,
                                             IDC_BLANK_CHECK, IDC_ROUND_OFF,           IDC_PRINT_PREVIEW};
constexpr size_t kMostSwitchTextLength = 63;

// The e-mail block, and what stands below it in its column.
constexpr int kBelowEmailBlock[] = {IDC_DEVICE_SIGN_IN_STOP, IDC_DEVICE_SIGN_IN,           IDC_RECTANGLES_STOP,
                                    IDC_RECTANGLES,          IDC_TWO_COLOR_GRADATION_STOP, IDC_TWO_COLOR_GRADATION};

// They stand and fall with the switch.
constexpr int kRoundOffCompanions[] = {IDC_ROUND_OFF_STOP, IDC_ROUND_OFF_LABEL, IDC_ROUND_OFF_THRESHOLD,
                                       IDC_ROUND_OFF_SPINNER, IDC_ROUND_OFF_RANGE};

bool IsAvailable(Dialog& page, int controlId) {
    return IsTabControlAvailable(page, std::ranges::count(kRoundOffCompanions, controlId) ? IDC_ROUND_OFF : controlId);
}

// The user's two switches, not the document's: they live side by side in the sheet state until the sheet is applied.
// The page backs up only them, and no other part of the state, which holds a password.
struct UserSwitches {
    uint32_t excelJobCtrl;
    uint32_t authUseEngine;
};
static_assert(offsetof(SheetState, authUseEngine) == offsetof(SheetState, excelJobCtrl) + sizeof(uint32_t));

UserSwitches& SwitchesOf(Dialog& page) {
    return *reinterpret_cast<UserSwitches*>(&page.Sheet().excelJobCtrl);
}

void FillSwitchDefaults(Dialog& page, UserSwitches& defaults) {
    defaults.excelJobCtrl = GetDefaultExcelJobCtrl(page.Printer());
    defaults.authUseEngine = GetDefaultAuthUseEngine(page.Printer());
}

// Only the shell prints a whole workbook, so only there can the switch be changed.
bool IsExplorerProcess(Dialog&) {
    return IsHostProcess(L"explorer.exe");
}

bool IsOutsidePrintingHost(Dialog&) {
    return !IsHostProcess(L"splwow64.exe");
}

bool AuthenticatesAt(Dialog& page, std::string_view how) {
    return IsDeviceOptionValue(page.DeviceOptions(), *page.Model().pDeviceOptions, "DevUserAuthentication", how);
}

// On a model of the second type, only where both the device and a server can tell who prints.
bool ChoosesAuthenticator(Dialog& page) {
    return page.Capabilities().nUserAuthentic_UseEngine != kUseEngineType2 ||
           AuthenticatesAt(page, "DevUserAuthentic_EngineandGSV") ||
           AuthenticatesAt(page, "DevUserAuthentic_EngineandISV");
}

// Whether the device or the server tells who prints decides which of the user's stored values apply.
void ReloadUserSettings(Dialog& page) {
    if (!page.Sheet().authUseEngine || !AuthenticatesAt(page, "DevUserAuthentic_EngineandISV")) return;
    SheetLocal<SheetLists>(page.Context()).userSettingsLoaded = false;
    LoadSheetUserSettingInfo(page.Context());
}

// An address names the same mailbox whatever the case of its letters: the printer's own is no change of it.
bool DiffersFromDefaultAddress(Dialog& page) {
    return !EqualsNoCase(TextOf(page.Settings().szEmailAddress), TextOf(page.Defaults().settings.szEmailAddress));
}

bool SpoolsMetafiles(Dialog& page) {
    return page.DeviceOptions().EMFSpool != 0;
}

bool DropBlankCheckOfMetafiles(Dialog& page) {
    if (!SpoolsMetafiles(page) || !page.Settings().bChkBlankRatio) return false;
    page.Settings().bChkBlankRatio = 0;
    return true;
}

bool ChecksBlankPages(Dialog& page) {
    return page.Capabilities().bChkBlankRatio && !SpoolsMetafiles(page);
}

bool RoundsOffColors(Dialog& page) {
    return page.Capabilities().bRoundOffColorValue && page.Settings().nColorMode == 0;
}

ValueRange ThresholdRange() {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const int least = capabilities.nRoundOffCol_ThresholdValMin;
    const int greatest = capabilities.nRoundOffCol_ThresholdValMax;
    return {least > 0 ? least : kLeastThreshold, greatest > 0 ? greatest : kGreatestThreshold};
}

bool MayPreview(Dialog& page) {
    return page.Capabilities().bPrintPreview && IsNetFramework3Installed();
}

// Without e-mail notification, what stands below its block closes the gap.
void CloseEmailGap(Dialog& page) {
    const HWND window = page.Window();
    const int gap =
        GetDlgItemClientRect(window, IDC_DEVICE_SIGN_IN).top - GetDlgItemClientRect(window, IDC_EMAIL_NOTIFY).top;
    for (const int id : kBelowEmailBlock) {
        RECT place = GetDlgItemClientRect(window, id);
        OffsetRect(&place, 0, -gap);
        MoveDlgItem(window, id, place);
    }
}

// The box of a check box takes a square of its height; the text has the rest.
void ShortenSwitchesInMyTab(Dialog& page) {
    if (!page.IsHosted()) return;
    for (const int id : kSwitchesShortenedInMyTab) {
        const HWND control = page.Control(id);
        if (!control) continue;
        const RECT place = ClientRectOf(control);
        const auto width = [control](std::wstring_view text) { return TextWidth(control, text); };
        if (const auto shortened = ShortenSwitchText(WindowText(control), Width(place) - Height(place), width)) {
            SetWindowTextW(control, shortened->c_str());
        }
    }
}

std::optional<INT_PTR> OnMessage(Dialog& page, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before the frame records where the stop icons stand.
    if (message == WM_INITDIALOG && !page.Capabilities().bEmailNotify) CloseEmailGap(page);
    return LimitAddressBytes(page, message, wParam, lParam);
}

Rows SwitchRows() {
    return {
        Check(IDC_EXCEL_JOB, "ExcelJobCtrl", RECORD_FIELD(UserSwitches, excelJobCtrl))
            .StopIcon(IDC_EXCEL_JOB_STOP)
            .Commits(Commit::Unchecked)
            .LeavesPresets()
            .EnabledIf(IsExplorerProcess)
            .DefaultsIf(IsExplorerProcess)
            .Help(9210),
        Check(IDC_SLIDE_BACKGROUND, "OverlayForPPT", DOC_FIELD(bPPTRmvWhiteBkg))
            .Text("RemoveWhiteBackground")
            .StopIcon(IDC_SLIDE_BACKGROUND_STOP)
            .EnabledIf(IsOutsidePrintingHost)
            .Help(9220),
        Check(IDC_EMAIL_NOTIFY, "EmailNotify", DOC_FIELD(bEmailNotify))
            .StopIcon(IDC_EMAIL_NOTIFY_STOP)
            .LeavesPresets()
            .Help(13060),
        TextEdit(IDC_EMAIL_ADDRESS, "EmailAddress", DOC_FIELD(szEmailAddress))
            .EnabledIf(IsOn(DOC_FIELD(bEmailNotify)))
            .Validate(IsAddressComplete)
            .DefaultsIf(DiffersFromDefaultAddress)
            .LeavesPresets()
            .Help(1330),
        Check(IDC_DEVICE_SIGN_IN, "AuthUseEngine", RECORD_FIELD(UserSwitches, authUseEngine))
            .StopIcon(IDC_DEVICE_SIGN_IN_STOP)
            .Commits(Commit::Unchecked)
            .LeavesPresets()
            .EnabledIf(ChoosesAuthenticator)
            .OnChanged(ReloadUserSettings)
            .Help(9290),
        Check(IDC_RECTANGLES, "RectOutMode", DOC_FIELD(bRectOutMode)).StopIcon(IDC_RECTANGLES_STOP).Help(9240),
        Check(IDC_TWO_COLOR_GRADATION, "2ColorGradation", DOC_FIELD(b2ColorGradation))
            .StopIcon(IDC_TWO_COLOR_GRADATION_STOP)
            .Help(9250),
    };
}

Rows OutputRows() {
    return {
        Check(IDC_PRINT_PREVIEW, "PrintPreview", DOC_FIELD(bPrintPreview))
            .StopIcon(IDC_PRINT_PREVIEW_STOP)
            .EnabledIf(MayPreview)
            .Help(9270),
        Check(IDC_BLANK_CHECK, "ChkBlankRatio", DOC_FIELD(bChkBlankRatio))
            .StopIcon(IDC_BLANK_CHECK_STOP)
            .EnabledIf(ChecksBlankPages)
            .Help(1331),
        Combo(IDC_BLANK_RATIO, "ChkBlankRatio_op", DOC_FIELD(nChkBlankRatio), ModelOptions("ChkBlankRatio"))
            .IconItems()
            .EnabledIf([](Dialog& page) { return ChecksBlankPages(page) && page.Settings().bChkBlankRatio; }),
        Check(IDC_ROUND_OFF, "RoundOffColorValue", DOC_FIELD(bRoundOffColorValue))
            .StopIcon(IDC_ROUND_OFF_STOP)
            .EnabledIf(RoundsOffColors)
            .Help(9280),
        Number(IDC_ROUND_OFF_THRESHOLD, "RoundOffCol_ThresholdVal", DOC_FIELD(nRoundOffCol_ThresholdVal),
               ThresholdRange)
            .Label(IDC_ROUND_OFF_LABEL)
            .Spinner(IDC_ROUND_OFF_SPINNER)
            .RangeLabel(IDC_ROUND_OFF_RANGE, "RoundOffCol_ThresholdRange", kNoHelp)
            .RangeMessage(kMessageThresholdRange)
            .Commits(Commit::Unchecked)
            .EnabledIf([](Dialog& page) { return RoundsOffColors(page) && page.Settings().bRoundOffColorValue; })
            .Help(9281),
        Button(IDC_VERSION_INFO, "VersionInfo", [](Dialog& page) { page.OpenPopup(OpenVersionInfoDlg); })
            .NeverLocked()
            .Help(9230),
    };
}

}  // namespace

std::optional<std::wstring> ShortenSwitchText(std::wstring_view whole, int room,
                                              const std::function<int(std::wstring_view)>& width) {
    std::wstring text(whole.substr(0, kMostSwitchTextLength));
    // "(&W)": an opening parenthesis, an ampersand, one character and a closing parenthesis.
    constexpr size_t kAcceleratorLength = 4;
    const size_t at = text.size() - std::min(text.size(), kAcceleratorLength);
    const bool accelerated =
        text.size() > kAcceleratorLength && text[at] == L'(' && text[at + 1] == L'&' && text.back() == L')';
    std::wstring ending = L"...";
    if (accelerated) {
        ending += std::wstring(L"(&") + text[at + 2] + L')';
        text.resize(at);
    }
    const int ampersand = width(L"&");
    const auto tooWide = [&](std::wstring_view shown) {
        const bool marked = shown.find(L'&') != std::wstring_view::npos;
        return width(shown) - (marked ? ampersand : 0) > room;
    };
    std::wstring shown(whole.substr(0, kMostSwitchTextLength));
    if (!tooWide(shown) || text.size() <= 1) return std::nullopt;
    while (text.size() > 1 && tooWide(shown)) {
        text.pop_back();
        if (text.size() > 1 && text.back() == L'&') text.pop_back();
        shown = text + ending;
    }
    return shown;
}

const DialogDescriptor& OtherPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_OTHER,
        .texts = "Property_Other",
        .caption = "Prop_Other",
        .helpTopic = 9200,
        .diagnosticName = L"Other Tab",
        .logo = 7,
        .rows = SwitchRows() + OutputRows(),
        .panes = DocumentPanes(),
        .records = {Working(SwitchesOf, FillSwitchDefaults)},
        .opening = {.fits = {FitOpeningSettings, DropBlankCheckOfMetafiles}},
        .isAvailable = IsAvailable,
        .onOpen = ShortenSwitchesInMyTab,
        .onApply =
            [](Dialog& page) {
                SetExcelJobCtrl(page.Printer(), page.Sheet().excelJobCtrl);
                SetAuthUseEngine(page.Printer(), page.Sheet().authUseEngine);
            },
        .onMessage = OnMessage,
    };
    return page;
}

}  // namespace orbelis::ui

// Its place in the sheet is the Version page's in builds without it.
extern "C" INT_PTR CALLBACK Prc_DocOtherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!orbelis::IsUiVariantKey("OTHERTAB_ENABLE")) return 0;
    return RunDialogMessage(orbelis::ui::OtherPage, window, message, wParam, lParam);
}
