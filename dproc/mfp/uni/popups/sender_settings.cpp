/*
 * Builds three small popups from row tables: user and password, account and password, and the
 * address for notification. Each open function runs its template through a dialog procedure that
 * hands messages to the frame with the matching descriptor. The two password popups share one row
 * builder and two templates, one that limits the edit on opening and one that filters it during
 * typing. All rows edit the document settings of the dialog. The address check and the byte limit
 * can also serve other dialogs with an address edit.
 */
#include "dproc/mfp/uni/popups/sender_settings.h"

#include <prsht.h>

#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/ansi_fields.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/sender_settings.h"

namespace orbelis::ui {
namespace {

// One number for the row, the limit on opening, the filter and the final check; they have to
// agree, or an edit would take text that OK then refuses.
constexpr size_t kMaxPasswordLength = 64;

// The password of a sender, masked, read into a PlainText and kept only enciphered in its field. The model's rule
// says how long it may be and which characters it takes; without one, any 64 characters.
Password SenderPassword(int editId, std::string_view key, Setting field, int helpTopic) {
    return Password(editId, key, SecretOf(field), kMaxPasswordLength)
        .Also(field)
        .Label(IDC_SENDER_PASSWORD_LABEL)
        .Validate([editId](Dialog& dialog) {
            return CheckEditByRule(dialog.Window(), editId, {.maxLength = kMaxPasswordLength});
        })
        .Help(helpTopic);
}

// The id is a template argument because onOpen is given the dialog and nothing else; each edit
// thus has a function of its own.
template <int editId>
void LimitPassword(Dialog& dialog) {
    ApplyTextLimit(dialog.Window(), editId, kMaxPasswordLength);
}

// Drops what the password's rule does not take as it is typed.
template <int editId>
std::optional<INT_PTR> FilterPassword(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    // EN_UPDATE comes before the edit draws its new text, so a character that the rule refuses is
    // gone before it is seen.
    if (message == WM_COMMAND && LOWORD(wParam) == editId && HIWORD(wParam) == EN_UPDATE)
        CheckEditValueRange(dialog.Window(), editId, kMaxPasswordLength);
    return std::nullopt;
}

// Any stored value but kUserPublic counts as a named user, so a value that has no button of its
// own still leaves the edits open.
bool IsNamedUser(Dialog& dialog) {
    return dialog.Settings().nUserType != kUserPublic;
}

// A click that changes the kind of user tells the sheet at once, so that it offers Apply whatever becomes of the
// popup. The frame calls this only for a click that would change the value; Defaults tells nobody.
void ChooseUserKind(Dialog& dialog) {
    // The buttons are asked, not the record, which still holds the old kind until Change has run.
    // If the public button is not checked, the named user is taken.
    const int clicked =
        IsDlgChecked(dialog.Window(), IDC_SENDER_PUBLIC_USER) ? IDC_SENDER_PUBLIC_USER : IDC_SENDER_NAMED_USER;
    if (dialog.Change(clicked)) PropSheet_Changed(GetParent(dialog.Window()), dialog.Window());
}

}  // namespace

// Judges the address in the record, not the text in the edit, so the edit must have been read into
// the settings before. With notification on, an empty address gets a message of its own and never
// reaches the check of its form; with it off, the form check alone decides.
bool IsAddressComplete(Dialog& dialog) {
    const DocDMode& settings = dialog.Settings();
    if (settings.bEmailNotify && !settings.szEmailAddress[0]) {
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable,
                           kMessageNotifyAddressMissing, MB_ICONWARNING);
        return false;
    }
    if (!IsValidEmailAddress(TextOf(settings.szEmailAddress))) {
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageAddressInvalid, 0, MB_ICONWARNING);
        return false;
    }
    return true;
}

std::optional<INT_PTR> LimitAddressBytes(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    // The cut is the last operand, so it runs only for an update of this edit. The limit counts
    // bytes: in a double-byte code page, 64 characters of two bytes each already fill 128.
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_SENDER_EMAIL_ADDRESS && HIWORD(wParam) == EN_UPDATE &&
        LimitEditToAnsiBytes(dialog.Window(), IDC_SENDER_EMAIL_ADDRESS, kMaxEmailAddressBytes)) {
        dialog.MarkChanged();
    }
    return std::nullopt;
}

const DialogDescriptor& UserAuthSettingPopup() {
    static const DialogDescriptor popup{
        .id = IDD_USER_AUTH_SETTING,
        .texts = "Dlg_UserAuthenticationSetting",
        .helpTopic = 13090,
        .rows =
            {
                Radios("UserAuthentication_RB", DOC_FIELD(nUserType),
                       {{IDC_SENDER_PUBLIC_USER, kUserPublic, "PublicUser", 13100},
                        {IDC_SENDER_NAMED_USER, kUserRegistered, "RecipientUser", 13110}})
                    .OnEdit(ChooseUserKind),
                // The choice of user enables the edits only; their labels and contents stay.
                TextEdit(IDC_SENDER_USER_NAME, "RecipientUserName", DOC_FIELD(szUserName))
                    .Label(IDC_SENDER_USER_NAME_LABEL)
                    .InputEnabledIf(IsNamedUser)
                    .Help(13120),
                SenderPassword(IDC_SENDER_USER_PASSWORD, "RecipientPassword", DOC_FIELD(UserPassword), 13130)
                    .InputEnabledIf(IsNamedUser),
            },
        .extendedCombos = false,
        .onOpen = LimitPassword<IDC_SENDER_USER_PASSWORD>,
        .onMessage = FilterPassword<IDC_SENDER_USER_PASSWORD>,
        // The labels of the name and the password are not locked.
        .locked = {{IDC_SENDER_PUBLIC_USER, IDC_SENDER_NAMED_USER, IDC_SENDER_USER_NAME, IDC_SENDER_USER_PASSWORD,
                    IDC_DEFAULTS}},
    };
    return popup;
}

// The password's edit is named three times, in its row, on opening and in the message hook; a new
// id has to go into all three.
const DialogDescriptor& AccountTrackSettingPopup() {
    static const DialogDescriptor popup{
        .id = IDD_ACCOUNT_TRACK_SETTING,
        .texts = "Dlg_AccountTrackSetting",
        .helpTopic = 13140,
        .rows =
            {
                TextEdit(IDC_SENDER_ACCOUNT_NAME, "DepartmentName", DOC_FIELD(szDepartmentName))
                    .Label(IDC_SENDER_ACCOUNT_NAME_LABEL)
                    .Help(13150),
                SenderPassword(IDC_SENDER_ACCOUNT_PASSWORD, "DepartmentPassword", DOC_FIELD(DepartmentPassword), 13160),
            },
        .extendedCombos = false,
        .onOpen = LimitPassword<IDC_SENDER_ACCOUNT_PASSWORD>,
        .onMessage = FilterPassword<IDC_SENDER_ACCOUNT_PASSWORD>,
    };
    return popup;
}

// Whether notification is on is not a choice of this popup, yet it counts here: while bEmailNotify
// is set, an empty address is refused.
const DialogDescriptor& EmailAddressSettingPopup() {
    static const DialogDescriptor popup{
        .id = IDD_EMAIL_ADDRESS_SETTING,
        .texts = "Dlg_EmailAddressSetting",
        .helpTopic = 13170,
        .rows =
            {
                TextEdit(IDC_SENDER_EMAIL_ADDRESS, "EmailAddress", DOC_FIELD(szEmailAddress))
                    .Label(IDC_SENDER_EMAIL_LABEL)
                    .StopIcon(IDC_SENDER_EMAIL_STOP)
                    .Validate(IsAddressComplete)
                    .Help(1330),
            },
        .extendedCombos = false,
        .onMessage = LimitAddressBytes,
    };
    return popup;
}

namespace {

INT_PTR CALLBACK UserAuthSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(UserAuthSettingPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK AccountTrackSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(AccountTrackSettingPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK EmailAddressSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(EmailAddressSettingPopup, window, message, wParam, lParam);
}

}  // namespace

INT_PTR OpenUserAuthenticationDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_USER_AUTH_SETTING, UserAuthSettingDlgProc, context);
}

INT_PTR OpenAccountTrackDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_ACCOUNT_TRACK_SETTING, AccountTrackSettingDlgProc, context);
}

INT_PTR OpenEmailAddressDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_EMAIL_ADDRESS_SETTING, EmailAddressSettingDlgProc, context);
}

}  // namespace orbelis::ui
