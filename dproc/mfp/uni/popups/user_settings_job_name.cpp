// The user settings popup of the models that name their jobs: the job's name, taken from the document or typed, and
// the password of a secure print, which may be hidden while it is typed. It shows who is logged on.
//
// Its password is kept as 8-bit text of code page 1252, where the other user settings popups keep UTF-16.
#include <vector>

#include "base/encoding.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "common/sheet/host_settings_block.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/user_settings.h"
#include "generated/text_ids.h"
#include "platform/security.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_setting.h"

namespace orbelis::ui {
namespace {

constexpr unsigned kWesternCodePage = 1252;
constexpr size_t kMaxJobNameLength = 64;
constexpr size_t kMaxPasswordLength = 16;
constexpr size_t kPasswordBuffer = 146;
constexpr wchar_t kHiddenCharacter = L'*';

// The opener asked for the data of a secure print, or of another output method; either fixes the job name.
bool IsLocked(Dialog& dialog) {
    return dialog.Sheet().userSettingReason != UserSettingReason::Requested;
}

bool MayTypePassword(Dialog& dialog) {
    return dialog.Sheet().userSettingReason != UserSettingReason::BoxIncomplete;
}

bool MayTypeJobName(Dialog& dialog) {
    return !IsLocked(dialog) && dialog.Settings().nJobNameMode == kJobNameCustom;
}

PlainText<char> ToWestern(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(kWesternCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::vector<char, WipingAllocator<char>> bytes(static_cast<size_t>(std::max(size, 0)));
    WideCharToMultiByte(kWesternCodePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    bytes.resize(std::min(bytes.size(), kPasswordBuffer));
    return PlainText<char>(std::string_view(bytes.data(), bytes.size()));
}

PlainText<wchar_t> FromWestern(std::string_view text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(kWesternCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::vector<wchar_t, WipingAllocator<wchar_t>> characters(static_cast<size_t>(std::max(size, 0)));
    MultiByteToWideChar(kWesternCodePage, 0, text.data(), static_cast<int>(text.size()), characters.data(), size);
    return PlainText<wchar_t>(std::wstring_view(characters.data(), characters.size()));
}

SecretSlot WesternPassword() {
    return {
        .get =
            [](Dialog& dialog) {
                const auto& field = dialog.Settings().SecPassword;
                return FromWestern(TextCipher(dialog.Printer()).DecryptUIText(field.Stored()).View());
            },
        .set =
            [](Dialog& dialog, std::wstring_view password) {
                auto& field = dialog.Settings().SecPassword;
                const PlainText<char> western = ToWestern(password);
                const auto cipher = TextCipher(dialog.Printer()).EncryptUIText(western.View(), sizeof field.bytes);
                if (!cipher) return false;
                std::ranges::fill(field.bytes, 0);
                if (!cipher->empty()) field.Assign(*cipher);
                field.length = static_cast<int16_t>(cipher->size());
                return true;
            },
    };
}

bool CheckJobName(Dialog& dialog) {
    if (dialog.Settings().nJobNameMode != kJobNameCustom) return true;
    if (!CheckEditByRule(dialog.Window(), IDC_USER_JOB_NAME, {.maxLength = kMaxJobNameLength})) return false;
    if (GetWindowTextLengthW(dialog.Control(IDC_USER_JOB_NAME)) > 0) return true;
    ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable, kMessageJobNameMissing,
                       MB_ICONWARNING);
    SetDlgItemFocus(dialog.Window(), IDC_USER_JOB_NAME);
    return false;
}

bool CheckPassword(Dialog& dialog) {
    if (dialog.Settings().nOutputMethod != kOutputSecurePrint &&
        GetWindowTextLengthW(dialog.Control(IDC_USER_PASSWORD)) == 0) {
        return true;
    }
    return CheckEditByRule(dialog.Window(), IDC_USER_PASSWORD, {.maxLength = kMaxPasswordLength});
}

// Turning the hiding off shows no password that was typed while it was hidden. Only the user's click does so: a
// password typed in the open, or one that Defaults brings with its hiding off, is kept.
void OnHidePasswordClicked(Dialog& dialog) {
    const bool wasHidden = dialog.Settings().bHidePassword != 0;
    if (!dialog.Change(IDC_USER_HIDE_PASSWORD) || !wasHidden || dialog.Settings().bHidePassword) return;
    WesternPassword().set(dialog, L"");
    dialog.Show(IDC_USER_PASSWORD);
}

void ShowPasswordCharacter(Dialog& dialog) {
    const HWND edit = dialog.Control(IDC_USER_PASSWORD);
    const WPARAM shown = dialog.Settings().bHidePassword ? kHiddenCharacter : 0;
    if (SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0) == static_cast<LRESULT>(shown)) return;
    SendMessageW(edit, EM_SETPASSWORDCHAR, shown, 0);
    InvalidateRect(edit, nullptr, TRUE);
}

// The password's rule drops what it forbids as it is typed, as the job name's does.
std::optional<INT_PTR> FilterPassword(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_USER_PASSWORD && HIWORD(wParam) == EN_UPDATE)
        CheckEditValueRange(dialog.Window(), IDC_USER_PASSWORD, kMaxPasswordLength);
    return std::nullopt;
}

// A printer sheet keeps the name with its account data, as ANSI text.
std::wstring LogonName(Dialog& dialog) {
    const std::wstring name = LogonUserName();
    if (PrinterUserSettings* account = GetPageUserSettings(dialog.Context())) {
        CopyText(account->userName, ToAnsi(std::wstring_view(name).substr(0, std::size(account->userName) - 1)));
    }
    return name;
}

}  // namespace

const DialogDescriptor& UserSettingJobNamePopup() {
    static const DialogDescriptor popup{
        .id = IDD_USER_SETTING_T1,
        .texts = "Dlg_UserSetting",
        .helpTopic = 1290,
        .rows =
            {
                // Help tells of the label; the name itself has none.
                Readout(IDC_USER_LOGON_NAME, LogonName).With(IDC_USER_LOGON_LABEL, "UserName", 1295),
                Radios("JobName", DOC_FIELD(nJobNameMode),
                       {{IDC_USER_JOB_NAME_AUTO, kJobNameAuto, "JobNameAuto"},
                        {IDC_USER_JOB_NAME_CUSTOM, kJobNameCustom, "JobNameCustom"}})
                    .Label(IDC_USER_JOB_NAME_GROUP)
                    .EnabledIf([](Dialog& dialog) { return !IsLocked(dialog); })
                    .Help(1300),
                TextEdit(IDC_USER_JOB_NAME, "JobNameCustom", DOC_FIELD(szJobName))
                    .Limit(kMaxJobNameLength)
                    .EnabledIf(MayTypeJobName)
                    .Validate(CheckJobName)
                    .Help(1300),
                Password(IDC_USER_PASSWORD, "Password", WesternPassword(), kMaxPasswordLength)
                    .Also(DOC_FIELD(SecPassword))
                    .Label(IDC_USER_JOB_PASSWORD_LABEL)
                    .With(IDC_USER_PASSWORD_NOTE, "PasswordDigits")
                    .EnabledIf(MayTypePassword)
                    .Validate(CheckPassword)
                    .Help(1310),
                Check(IDC_USER_HIDE_PASSWORD, "HidePassword", DOC_FIELD(bHidePassword))
                    .EnabledIf(MayTypePassword)
                    .OnEdit(OnHidePasswordClicked)
                    .Help(1320),
            },
        .onUpdate = ShowPasswordCharacter,
        .onMessage = FilterPassword,
        // Without permission the job name itself may still be typed, where the mode asks for one.
        .locked = std::vector<int>{IDC_USER_JOB_NAME_GROUP, IDC_USER_JOB_NAME_AUTO, IDC_USER_JOB_NAME_CUSTOM,
                                   IDC_USER_JOB_PASSWORD_LABEL, IDC_USER_PASSWORD, IDC_USER_PASSWORD_NOTE,
                                   IDC_USER_HIDE_PASSWORD, IDC_DEFAULTS},
    };
    return popup;
}

namespace {

INT_PTR CALLBACK UserSetting1DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(UserSettingJobNamePopup, window, message, wParam, lParam);
}

}  // namespace

INT_PTR OpenUserSettingJobNameDlg(HWND parent, const PageContext* context) {
    if (!IsUiVariantKey("_DLG_USRSET_TYPE1")) return 0;
    return RunPopup(parent, IDD_USER_SETTING_T1, UserSetting1DlgProc, context);
}

}  // namespace orbelis::ui
