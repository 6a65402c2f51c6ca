#include "dproc/mfp/uni/tabs/initialize_page.h"

#include "base/encoding.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/ansi_fields.h"
#include "dproc/mfp/uni/popups/sender_settings.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/initialize.h"

namespace orbelis::ui {
namespace {

// The code is an ANSI field of four bytes; the user types characters. This is what the edit shows.
struct AccountCodeText {
    wchar_t code[kAccountCodeLength + 1];
};

AccountCodeText& CodeTextOf(Dialog& page) {
    return page.Local<AccountCodeText>();
}

void ReadCode(const DocDMode& settings, AccountCodeText& text) {
    CopyText(text.code, FromAnsi(TextOf(settings.szAccessNumber)));
}

void FillDefaultCode(Dialog& page, AccountCodeText& text) {
    ReadCode(page.Defaults().settings, text);
}

// In a double-byte code page four characters may take eight bytes: the field keeps those that fit whole.
void StoreCode(Dialog& page) {
    CopyText(page.Settings().szAccessNumber, ToAnsiWithin(TextOf(CodeTextOf(page).code), kAccountCodeLength));
}

bool IsCodeAccepted(Dialog& page) {
    if (IsAcceptedAccountCode(TextOf(page.Settings().szAccessNumber))) return true;
    ShowMessageBoxById(page.Window(), kMessageInputErrorCaption, kMessageOutOfRange, kMessageAccountCodeRange,
                       MB_ICONWARNING);
    return false;
}

// The fields that Defaults takes, without marking the sheet changed.
void TakeDefaults(Dialog& page) {
    FocusDlgItemIfNeeded(page.Window(), IDC_DEFAULTS);
    DocDMode& settings = page.Settings();
    const DocDMode& defaults = page.Defaults().settings;
    settings.bUserAuthSet = defaults.bUserAuthSet;
    settings.bAccountTrackSet = defaults.bAccountTrackSet;
    settings.bEmailNotify = defaults.bEmailNotify;
    CopyText(settings.szAccessNumber, TextOf(defaults.szAccessNumber));
    ReadCode(settings, CodeTextOf(page));
    for (const int id :
         {IDC_INIT_USER_AUTHENTICATION, IDC_INIT_ACCOUNT_TRACK, IDC_INIT_ACCOUNT_CODE, IDC_INIT_EMAIL_NOTIFY}) {
        page.Show(id);
    }
}

std::optional<INT_PTR> OnMessage(Dialog& page, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND || LOWORD(wParam) != IDC_DEFAULTS) return std::nullopt;
    if (!page.IsLocked(IDC_DEFAULTS)) TakeDefaults(page);
    return TRUE;
}

}  // namespace

const DialogDescriptor& InitializePage() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_INITIALIZE,
        .texts = "Property_13",
        .caption = "Prop_Initialize",
        .helpTopic = 13000,
        .logo = 6,
        .rows =
            {
                Check(IDC_INIT_USER_AUTHENTICATION, "UserAuthentication", DOC_FIELD(bUserAuthSet)).Help(13010),
                PopupButton(IDC_INIT_USER_SETTINGS, "UserAuthenticationSetting", OpenUserAuthenticationDlg)
                    .EnabledIf(IsOn(DOC_FIELD(bUserAuthSet)))
                    .Help(13020),
                Check(IDC_INIT_ACCOUNT_TRACK, "AccountTrack", DOC_FIELD(bAccountTrackSet)).Help(13030),
                PopupButton(IDC_INIT_ACCOUNT_SETTINGS, "AccountTrackSetting", OpenAccountTrackDlg)
                    .EnabledIf(IsOn(DOC_FIELD(bAccountTrackSet)))
                    .Help(13040),
                TextEdit(IDC_INIT_ACCOUNT_CODE, "AccountCode", RECORD_FIELD(AccountCodeText, code))
                    .Label(IDC_INIT_ACCOUNT_CODE_LABEL)
                    .With(IDC_INIT_ACCOUNT_CODE_NOTE, "AccountCodeNote")
                    .Also(DOC_FIELD(szAccessNumber))
                    .OnStored(StoreCode)
                    .EnabledIf(IsOn(DOC_FIELD(bAccountTrackSet)))
                    .Validate(IsCodeAccepted)
                    .Help(13050),
                Check(IDC_INIT_EMAIL_NOTIFY, "EmailNotify", DOC_FIELD(bEmailNotify)).Help(13060),
                PopupButton(IDC_INIT_EMAIL_SETTINGS, "EmailNotificationSetting", OpenEmailAddressDlg)
                    .EnabledIf(IsOn(DOC_FIELD(bEmailNotify)))
                    .Help(13070),
            },
        .panes = DocumentPanes(),
        .records = {Working(CodeTextOf, FillDefaultCode)},
        // The code keeps the user on the page only while account tracking is on and its edit can be reached.
        .page = {.leaveChecks = std::vector<int>{IDC_INIT_ACCOUNT_CODE, IDC_INIT_USER_AUTHENTICATION,
                                                 IDC_INIT_ACCOUNT_TRACK, IDC_INIT_EMAIL_NOTIFY}},
        // Unlike the other pages, its lists open at a click alone and carry no tips for marked entries.
        .extendedCombos = false,
        .isAvailable = IsTabControlAvailable,
        .onOpen = [](Dialog& page) { ReadCode(page.Settings(), CodeTextOf(page)); },
        .onMessage = OnMessage,
        .locked = std::vector<int>{IDC_PREVIEW, IDC_FEATURE_ICONS, IDC_SWITCH_VIEW, IDC_PRINTER_INFO, IDC_EASYSET,
                                   IDC_SAVE_EASYSET, IDC_EDIT_EASYSET, IDC_INIT_USER_AUTHENTICATION,
                                   IDC_INIT_USER_SETTINGS, IDC_INIT_ACCOUNT_TRACK, IDC_INIT_ACCOUNT_SETTINGS,
                                   IDC_INIT_ACCOUNT_CODE, IDC_INIT_EMAIL_NOTIFY, IDC_INIT_EMAIL_SETTINGS, IDC_DEFAULTS},
    };
    return page;
}

}  // namespace orbelis::ui

// No sheet of this package adds the page; a host may, by name.
extern "C" INT_PTR CALLBACK Prc_DocInitializeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(orbelis::ui::InitializePage, window, message, wParam, lParam);
}
