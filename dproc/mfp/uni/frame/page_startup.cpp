#include "dproc/mfp/uni/frame/page_startup.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "common/stores/fix_setting_list.h"
#include "dproc/mfp/uni/constraints/custom_media.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/user_settings.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "platform/host_process.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr UINT kRedrawSheetFrame = WM_APP + 500;

// Of ChgMessageStr
constexpr size_t kNoticeCapacity = 581;

// Switches off what a 64-bit application, which prints through a helper process, cannot have.
std::vector<int> DropUnsupportedSettings(Dialog& page) {
    DocDMode& settings = page.Settings();
    const bool oldConnection =
        IsKind0Page(page.Context()) && !QueryOsVersion().IsVistaOrLater() && IsPrinterConnection(page.Printer());
    std::vector<int> notices;
    if (oldConnection && IsUiVariantKey("_PRP_COVER_TYPE1") && std::exchange(settings.CoverPrinter.bSeparator, 0)) {
        notices.push_back(kChangeMessageSeparatorDropped);
    }
    if (oldConnection && page.Capabilities().nCopyProtect == kCopyProtectByDriver &&
        std::exchange(settings.bCopyProtect, 0)) {
        notices.push_back(kChangeMessageCopyProtectDropped);
    }
    if (std::exchange(page.Sheet().pendingChangeNotice, false)) notices.push_back(kChangeMessagePendingChange);
    if (settings.bPPTRmvWhiteBkg) notices.push_back(kChangeMessageBackgroundRemovalDropped);
    settings.bPPTRmvWhiteBkg = 0;
    return notices;
}

void ShowPendingChangeNotices(Dialog& page) {
    if (!IsHostProcess(L"splwow64.exe") || !page.DeviceOptions().DisplayConstMsg) return;
    const std::vector<int> notices = DropUnsupportedSettings(page);
    const MessageStrTable& texts = page.Model().texts.ChgMessageStr;
    std::wstring text = texts[kChangeMessageNoticeHeader];
    if (notices.empty() || text.empty()) return;
    for (const int number : notices) AppendTextLine(text, texts[number], kNoticeCapacity);
    ShowChangeInformation(text);
}

void WarnOfMissingUser(Dialog& page) {
    const auto authenticates = [&](std::string_view how) {
        return IsDeviceOptionValue(page.DeviceOptions(), *page.Model().pDeviceOptions, "DevUserAuthentication", how);
    };
    const bool offered = FindDeviceOption(*page.Model().pDeviceOptions, "DevUserAuthentication").has_value();
    const bool external = authenticates("DevUserAuthentic_InterSV") ||
                          (authenticates("DevUserAuthentic_EngineandISV") && page.Sheet().authUseEngine == 0);
    const DocDMode& settings = page.Settings();
    const bool complete =
        settings.nUserType == kUserPublic || (settings.nUserType == kUserRegistered && settings.szUserName[0]);
    if (!offered || external || complete || authenticates("DevUserAuthentic_Dis")) return;
    ShowMessageBoxById(page.Window(), kMessageDriverCaption, kMessageUserNameMissing, 0, MB_ICONWARNING);
}

// What a printer that asks for the user settings before a job needs at once, unless it asks when each job starts: the
// ID and password of the secure print that it enforces, or a box number that the model's rule takes.
bool LacksUserSettingsAtStart(Dialog& page) {
    const DocDMode& settings = page.Settings();
    const DevOption& options = page.DeviceOptions();
    if (!page.Capabilities().bPopupUserSettingDlg || HasApplyRequest(settings)) return false;
    const bool securePrintEnforced = IsFixSecurePrint(page.Capabilities(), options, *page.Model().pDeviceOptions) &&
                                     options.PopupUserSettingDlg == 0;
    const auto lacksPassword = [&] { return TextCipher(page.Printer()).GetPassword(settings.SecPassword).empty(); };
    // The sheet's lists, which may fix the output method, are read only when nothing else has decided.
    if (securePrintEnforced &&
        (settings.SecurePrintId[0] == 0 || (options.SecurePrintModeChoice == 1 && lacksPassword())) &&
        !IsInFixSettingList(LoadSheetLists(page.Context()).fixed, "OutputMethod")) {
        return true;
    }
    return IsBoxOutput(settings.nOutputMethod) &&
           !CheckTextLimitByName("BoxNum", TextOf(settings.BoxNum), std::size(settings.BoxNum));
}

void PromptForUserSettings(Dialog& page) {
    SheetState& sheet = page.Sheet();
    if (std::exchange(sheet.userSettingsPromptDone, true) || !IsUiVariantKey("_PRP_CONFIG_TYPE2") ||
        IsUiVariantKey("_DLG_USRSET_DISABLE") || !LacksUserSettingsAtStart(page)) {
        return;
    }
    // The popup's hint tells that the sheet asks as it opens.
    sheet.userSettingReason = UserSettingReason::SecurePrintIncomplete;
    const bool given =
        page.OpenPopup(IsUiVariantKey("_DLG_USRSET_TYPE1") ? OpenUserSettingJobNameDlg : OpenUserSettingDlgT2);
    sheet.userSettingReason = UserSettingReason::Requested;
    if (given) page.MarkChanged();
}

void PageStartup(Dialog& page) {
    SheetState& sheet = page.Sheet();
    ShowPendingChangeNotices(page);
    if (!std::exchange(sheet.startupRepaintPosted, true)) PostMessageW(page.Window(), kRedrawSheetFrame, 0, 0);
    PromptForUserSettings(page);
    if (!std::exchange(sheet.authWarningDone, true)) WarnOfMissingUser(page);
    if (page.Capabilities().bCustomMediaType) ApplyCustomMediaNames(page.Model(), page.DeviceOptions());
    page.Settings().dwApplyRequest1 = 0;
    page.Settings().dwApplyRequest2 = 0;
}

}  // namespace

bool HasApplyRequest(const DocDMode& settings) {
    return settings.dwApplyRequest1 != 0 || settings.dwApplyRequest2 != 0;
}

bool AppliesAtOnce(const Dialog& page) {
    return page.IsPage() && !page.IsHosted() && page.Descriptor().page.appliesAtInit &&
           GetPageKind(page.Context()) == HostKind::Document && HasApplyRequest(page.Settings());
}

bool AutoApplyOnInit(Dialog& page) {
    if (!AppliesAtOnce(page)) return false;
    const HWND sheet = GetParent(page.Window());
    PropSheet_Changed(sheet, page.Window());
    MoveWindow(sheet, 0, 0, 1, 1, TRUE);
    return true;
}

void PressSheetOk(const Dialog& page) {
    PostMessageW(GetParent(page.Window()), PSM_PRESSBUTTON, PSBTN_OK, 0);
}

void CommonPageHook(Dialog& page, UINT message) {
    if (message == WM_INITDIALOG) PageStartup(page);
    if (message == kRedrawSheetFrame && page.Sheet().frameRepaintWanted) {
        RedrawWindow(GetParent(page.Window()), nullptr, nullptr, RDW_FRAME | RDW_ERASENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

}  // namespace orbelis::ui
