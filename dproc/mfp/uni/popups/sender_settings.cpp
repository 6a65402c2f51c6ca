#include "dproc/mfp/uni/popups/sender_settings.h"

#include <vector>

#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/ansi_fields.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/sender_settings.h"

namespace orbelis::ui {
namespace {

// Of MessageStr
constexpr int kEntryUnusable = 3;
constexpr int kAddressMissing = 110;
constexpr int kAddressInvalid = 221;

constexpr size_t kMaxPasswordLength = 64;

using Secret = SecretText<162>;

// The edit of a password, which no row has: it goes with the row of its name, and is read only at OK.
struct PasswordEdit {
    int editId;
    Secret DocDMode::*field;
};

constexpr PasswordEdit kUserPassword{IDC_SENDER_USER_PASSWORD, &DocDMode::UserPassword};
constexpr PasswordEdit kAccountPassword{IDC_SENDER_ACCOUNT_PASSWORD, &DocDMode::DepartmentPassword};

// The text of the edit, in memory that is wiped.
PlainText<wchar_t> ReadPassword(HWND dialog, int editId) {
    const HWND edit = GetDlgItem(dialog, editId);
    const int length = GetWindowTextLengthW(edit);
    if (length <= 0) return {};
    std::vector<wchar_t, WipingAllocator<wchar_t>> buffer(static_cast<size_t>(length) + 1);
    const int read = GetWindowTextW(edit, buffer.data(), static_cast<int>(buffer.size()));
    return PlainText<wchar_t>(std::wstring_view(buffer.data(), static_cast<size_t>(std::max(read, 0))));
}

void ShowPassword(Dialog& dialog, const PasswordEdit& password) {
    const PlainText<wchar_t> stored = TextCipher(dialog.Printer()).GetPassword(dialog.Settings().*password.field);
    SetDlgItemTextW(dialog.Window(), password.editId, stored.c_str());
}

Action OpenPassword(PasswordEdit password) {
    return [password](Dialog& dialog) {
        ApplyTextLimit(dialog.Window(), password.editId, kMaxPasswordLength);
        ShowPassword(dialog, password);
    };
}

// A password that its field cannot hold keeps the popup open, as a name that breaks its rule does.
Condition StorePassword(PasswordEdit password) {
    return [password](Dialog& dialog) {
        if (!CheckEditByRule(dialog.Window(), password.editId, {.maxLength = kMaxPasswordLength})) return false;
        const PlainText<wchar_t> typed = ReadPassword(dialog.Window(), password.editId);
        Secret& field = dialog.Settings().*password.field;
        const TextCipher cipher(dialog.Printer());
        if (typed.View() == cipher.GetPassword(field).View() || cipher.SetPassword(field, typed.View())) return true;
        SetDlgItemFocus(dialog.Window(), password.editId);
        return false;
    };
}

// The name's row has taken the default's name and password.
Action ShowDefaultPassword(PasswordEdit password) {
    return [password](Dialog& dialog) { ShowPassword(dialog, password); };
}

bool IsNamedUser(Dialog& dialog) {
    return dialog.Settings().nUserType != kUserPublic;
}

}  // namespace

bool IsAddressComplete(Dialog& dialog) {
    const DocDMode& settings = dialog.Settings();
    if (settings.bEmailNotify && !settings.szEmailAddress[0]) {
        ShowMessageBoxById(dialog.Window(), kInputErrorCaption, kEntryUnusable, kAddressMissing, MB_ICONWARNING);
        return false;
    }
    if (!IsValidEmailAddress(TextOf(settings.szEmailAddress))) {
        ShowMessageBoxById(dialog.Window(), kInputErrorCaption, kAddressInvalid, 0, MB_ICONWARNING);
        return false;
    }
    return true;
}

std::optional<INT_PTR> LimitAddressBytes(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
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
                        {IDC_SENDER_NAMED_USER, kUserRegistered, "NamedUser", 13110}}),
                TextEdit(IDC_SENDER_USER_NAME, "UserName", DOC_FIELD(szUserName))
                    .Label(IDC_SENDER_USER_NAME_LABEL)
                    .With(IDC_SENDER_PASSWORD_LABEL, "Password", 13130)
                    .With(IDC_SENDER_USER_PASSWORD, {}, 13130)
                    .Also(DOC_FIELD(UserPassword))
                    .EnabledIf(IsNamedUser)
                    .Help(13120),
            },
        .extendedCombos = false,
        .onOpen = OpenPassword(kUserPassword),
        .onDefaults = ShowDefaultPassword(kUserPassword),
        .onAccept = StorePassword(kUserPassword),
    };
    return popup;
}

const DialogDescriptor& AccountTrackSettingPopup() {
    static const DialogDescriptor popup{
        .id = IDD_ACCOUNT_TRACK_SETTING,
        .texts = "Dlg_AccountTrackSetting",
        .helpTopic = 13140,
        .rows =
            {
                TextEdit(IDC_SENDER_ACCOUNT_NAME, "DepartmentName", DOC_FIELD(szDepartmentName))
                    .Label(IDC_SENDER_ACCOUNT_NAME_LABEL)
                    .With(IDC_SENDER_PASSWORD_LABEL, "Password", 13160)
                    .With(IDC_SENDER_ACCOUNT_PASSWORD, {}, 13160)
                    .Also(DOC_FIELD(DepartmentPassword))
                    .Help(13150),
            },
        .extendedCombos = false,
        .onOpen = OpenPassword(kAccountPassword),
        .onDefaults = ShowDefaultPassword(kAccountPassword),
        .onAccept = StorePassword(kAccountPassword),
    };
    return popup;
}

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
