#include "dproc/mfp/uni/popups/user_authentication.h"

#include <cstring>
#include <memory>
#include <new>
#include <tuple>

#include "base/guard.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/device/auth_options.h"
#include "common/device/single_sign_on.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/exports/device_link.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/model_registry.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/constraints/icon_text.h"
#include "dproc/mfp/uni/device/device_check_window.h"
#include "dproc/mfp/uni/device/login_check.h"
#include "dproc/mfp/uni/frame/authentication_checks.h"
#include "dproc/mfp/uni/frame/job_time_host.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/authentication_server.h"
#include "dproc/mfp/uni/popups/authentication_work.h"
#include "generated/text_ids.h"
#include "platform/security.h"
#include "platform/spooler.h"
#include "resources/bitmap_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_authentication.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxUserNameLength = 80;
constexpr size_t kMaxDepartmentLength = 12;
constexpr size_t kMaxPasswordLength = 64;

// How the device authenticates its users, as the popup tells the cases apart.
enum class AuthKind { Off, Device, GeneralServer, MiddleServer, DeviceAndGeneralServer, DeviceAndMiddleServer };

// What the popup works out once when it opens.
struct AuthenticationLocal {
    bool singleSignOnUsable = false;
    std::wstring singleSignOnTip;  // at a job's start
};

// "AuthType" numbers the methods of the web interface; the middle server of this popup counts as none.
uint8_t AuthTypeOf(int mode) {
    return static_cast<uint8_t>(static_cast<AuthMethod>(mode) == AuthMethod::MiddleServer ? 0 : mode);
}

int AuthModeOf(Dialog& dialog) {
    return GetEffectiveDevUserAuthMode(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
}

AuthKind KindOf(Dialog& dialog) {
    switch (static_cast<AuthMethod>(AuthModeOf(dialog))) {
        case AuthMethod::Server: return AuthKind::GeneralServer;
        case AuthMethod::Device: return AuthKind::Device;
        case AuthMethod::MiddleServer: return AuthKind::MiddleServer;
        case AuthMethod::DeviceAndServer: return AuthKind::DeviceAndGeneralServer;
        case AuthMethod::DeviceAndExtServer: return AuthKind::DeviceAndMiddleServer;
        default: return AuthKind::Off;
    }
}

bool Authenticates(Dialog& dialog) {
    return KindOf(dialog) != AuthKind::Off;
}

bool HasOption(Dialog& dialog, std::string_view option, std::string_view value) {
    return IsDeviceOptionValue(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions, option, value);
}

bool IsAccountTrackOn(Dialog& dialog) {
    return !HasOption(dialog, "DevAccountTrack", "DevAccountTrack_Dis");
}

bool IsSimpleAuth(Dialog& dialog) {
    return IsSimpleAuthEnabled(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
}

bool IsHard(Dialog& dialog) {
    return dialog.Capabilities().bHardSecurityMode && dialog.DeviceOptions().HardSecurityMode;
}

bool ShowsUserSection(Dialog& dialog) {
    return dialog.Capabilities().bUserAuthentication_M;
}

bool OffersPublicUser(Dialog& dialog) {
    return dialog.Capabilities().bPublicUserAuthentication;
}

bool IsRegistered(Dialog& dialog) {
    return dialog.Settings().nUserType == kUserRegistered;
}

// The administrator may fix the user's name and password for the methods that the model lists, whoever the record
// names as the user.
bool AppliesFixedCredentials(Dialog& dialog) {
    const ModelCapabilities& capabilities = dialog.Capabilities();
    if (!capabilities.bFixUserNamePassword) return false;
    const uint16_t targets = capabilities.wFixUserNamePasswordTargetAuth;
    switch (KindOf(dialog)) {
        case AuthKind::Device: return targets & kTargetAuthEngine;
        case AuthKind::GeneralServer: return targets & kTargetAuthGeneralServer;
        case AuthKind::DeviceAndGeneralServer: return targets & kTargetAuthEngineAndGeneralServer;
        case AuthKind::DeviceAndMiddleServer: return targets & kTargetAuthEngineAndInterimServer;
        default: return false;
    }
}

// The fixed name and password are those of a registered user.
bool FixesCredentials(Dialog& dialog) {
    return IsRegistered(dialog) && AppliesFixedCredentials(dialog);
}

bool IsSingleSignOnUsable(Dialog& dialog) {
    return dialog.Local<AuthenticationLocal>().singleSignOnUsable;
}

// With single sign-on the user is who the Windows account says.
bool SignsOn(Dialog& dialog) {
    return dialog.Capabilities().bSingleSignOn && IsSingleSignOnUsable(dialog) && dialog.Settings().nSingleSignOn == 1;
}

// A Kerberos ticket for the device's realm can be had now.
bool CanBuildSingleSignOnToken(Dialog& dialog) {
    const AuthKind kind = KindOf(dialog);
    if (kind != AuthKind::GeneralServer && kind != AuthKind::DeviceAndGeneralServer) return false;
    if (!IsSingleSignOnOn(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions)) return false;
    const OAPICom* com = ConversationOf(dialog);
    if (!com || !com->configurationCached || !com->configuration) return false;
    OAPIConfiguration configuration;
    std::memcpy(&configuration, com->configuration, sizeof configuration);
    const std::string_view realm = TextOf(configuration.realm);
    if (realm.empty()) return false;
    const SecurityLibrary library;
    if (!library.Provider().Usable()) return false;
    KerberosExchange exchange(library.Provider());
    return exchange.BuildToken(realm, TextOf(configuration.singleSignOnHost));
}

bool UserFieldsOn(Dialog& dialog) {
    return Authenticates(dialog) && IsRegistered(dialog) && !IsSimpleAuth(dialog) && !SignsOn(dialog);
}

bool IsServerButtonOn(Dialog& dialog) {
    if (SignsOn(dialog)) return false;
    switch (KindOf(dialog)) {
        case AuthKind::GeneralServer:
        case AuthKind::MiddleServer: return true;
        case AuthKind::DeviceAndGeneralServer:
        case AuthKind::DeviceAndMiddleServer: return !IsUiVariantKey("OTHERTAB_ENABLE") || !UsesEngine(dialog);
        default: return false;
    }
}

// Only a device whose configuration has been read can be asked.
bool IsVerifyOn(Dialog& dialog) {
    const OAPICom* com = ConversationOf(dialog);
    if (!com || !com->configurationCached) return false;
    if (com->capabilityCached && (Authenticates(dialog) || IsAccountTrackOn(dialog)))
        return dialog.Settings().nSingleSignOn != 1;
    return IsAccountTrackOn(dialog);
}

// Under simple authentication the password is neither shown nor taken.
SecretSlot UserPassword() {
    const SecretSlot stored = SecretOf(DOC_FIELD(UserPassword));
    return {
        .get = [stored](Dialog& dialog) { return IsSimpleAuth(dialog) ? PlainText<wchar_t>() : stored.get(dialog); },
        .set = [stored](Dialog& dialog,
                        std::wstring_view password) { return IsSimpleAuth(dialog) || stored.set(dialog, password); },
    };
}

// What OK asks of the entries; Verify asks it even of a user who signs on.
bool CheckEntries(Dialog& dialog, bool signOnExempts) {
    const HWND window = dialog.Window();
    if (IsRegistered(dialog) && Authenticates(dialog) && !(signOnExempts && SignsOn(dialog))) {
        if (!CheckEditByRule(window, IDC_AUTH_USER_NAME, {.maxLength = kMaxUserNameLength})) return false;
        if (!IsHard(dialog) && !CheckEditByRule(window, IDC_AUTH_PASSWORD, {.maxLength = kMaxPasswordLength}))
            return false;
    }
    if (IsAccountTrackOn(dialog)) {
        if (!CheckEditByRule(window, IDC_AUTH_DEPARTMENT, {.maxLength = kMaxDepartmentLength})) return false;
        if (!IsHard(dialog) &&
            !CheckEditByRule(window, IDC_AUTH_DEPARTMENT_PASSWORD, {.maxLength = kMaxPasswordLength}))
            return false;
    }
    return true;
}

// Logs in with what is entered, and tells how it went.
void Verify(Dialog& dialog) {
    if (!CheckEntries(dialog, false)) return;
    char errorText[260] = {};
    DeviceCheckWindow view(dialog.Printer(), dialog.Window());
    const int result = LoginCheck({.printer = dialog.Printer(),
                                   .devOption = &dialog.DeviceOptions(),
                                   .com = ConversationOf(dialog),
                                   .settings = &dialog.Settings(),
                                   .errorText = errorText,
                                   .errorTextSize = sizeof errorText,
                                   .useEngine = IsUiVariantKey("OTHERTAB_ENABLE") && UsesEngine(dialog),
                                   .view = &view});
    MessageBoxW(dialog.Window(), FindAuthErrorText(result, errorText).c_str(),
                GetAuthErrorText(kMessageJobCaption).c_str(), MB_OK | MB_ICONINFORMATION);
}

// Without the choice of the public user the name and password take the radio buttons' row.
void FoldPublicUserRow(Dialog& dialog) {
    if (OffersPublicUser(dialog)) return;
    const HWND window = dialog.Window();
    const int shift =
        GetDlgItemClientRect(window, IDC_AUTH_USER_NAME).top - GetDlgItemClientRect(window, IDC_AUTH_PUBLIC_USER).top;
    for (const int id : {IDC_AUTH_USER_NAME_LABEL, IDC_AUTH_USER_NAME, IDC_AUTH_FIXED_NAME_STOP,
                         IDC_AUTH_PASSWORD_LABEL, IDC_AUTH_PASSWORD, IDC_AUTH_FIXED_PASSWORD_STOP}) {
        RECT place = GetDlgItemClientRect(window, id);
        OffsetRect(&place, 0, -shift);
        MoveDlgItem(window, id, place);
    }
}

std::wstring SingleSignOnTip(Dialog& dialog);

void OnOpen(Dialog& dialog) {
    kAuthType.Write(dialog.Printer(), AuthTypeOf(AuthModeOf(dialog)));
    AuthenticationLocal& local = dialog.Local<AuthenticationLocal>();
    local.singleSignOnUsable = CanBuildSingleSignOnToken(dialog);
    if (dialog.JobTime()) {
        // Whether a ticket can be had does not change while the popup is open; asking once is enough.
        if (dialog.Capabilities().bSingleSignOn) local.singleSignOnTip = SingleSignOnTip(dialog);
        const std::wstring caption = DriverNameOf(dialog.Printer()) + L" " + dialog.Text("Dlg_AuthenticationSetting");
        SetWindowTextW(dialog.Window(), caption.c_str());
        CenterWindowOnDesktop(dialog.Window());
    }
    FoldPublicUserRow(dialog);
    // The passwords take what their rules allow, or 64 characters.
    ApplyTextLimit(dialog.Window(), IDC_AUTH_PASSWORD, kMaxPasswordLength);
    ApplyTextLimit(dialog.Window(), IDC_AUTH_DEPARTMENT_PASSWORD, kMaxPasswordLength);
}

// The user type that the model and the device allow, and single sign-on only where it can be used.
bool FitUserType(Dialog& dialog) {
    const bool refused = !IsPublicUserAccessAllowed(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
    if (IsRegistered(dialog) || (OffersPublicUser(dialog) && !refused)) return false;
    dialog.Settings().nUserType = kUserRegistered;
    return true;
}

bool FitSingleSignOn(Dialog& dialog) {
    if (!dialog.Capabilities().bSingleSignOn || IsSingleSignOnUsable(dialog) || dialog.Settings().nSingleSignOn == 0)
        return false;
    dialog.Settings().nSingleSignOn = 0;
    return true;
}

// At a job's start the passwords are asked anew, unless the administrator fixed the user's: that one is kept also
// while the record names the public user, for the registered user whom the popup may yet be switched to cannot type
// it. Simple authentication takes none, and leaves the stored one alone.
bool FitJobPasswords(Dialog& dialog) {
    if (!dialog.JobTime()) return false;
    const TextCipher cipher(dialog.Printer());
    DocDMode& settings = dialog.Settings();
    if (!IsSimpleAuth(dialog) && !(AppliesFixedCredentials(dialog) && dialog.DeviceOptions().ChkFixPassword))
        cipher.SetPassword(settings.UserPassword, L"");
    cipher.SetPassword(settings.DepartmentPassword, L"");
    return true;
}

// Under simple authentication the user is the one logged on to Windows, whose name is only shown: OK takes the
// stored one as it is. A name that the rule of the field would refuse is not shown.
class UserNameEdit : public TextEdit {
public:
    explicit UserNameEdit(TextEdit edit) : TextEdit(std::move(edit)) {}

    void Show(Dialog& dialog) const override {
        if (!IsSimpleAuth(dialog)) return TextEdit::Show(dialog);
        std::wstring name = LogonUserName();
        if (name.size() > kMaxUserNameLength || !CheckTextLimitByName("RecipientUserName", name, kMaxUserNameLength))
            name.clear();
        SetDlgText(dialog.Window(), id, name);
    }

    std::string Appearance(Dialog& dialog) const override {
        return TextEdit::Appearance(dialog) + (IsSimpleAuth(dialog) ? "logon" : "");
    }
};

// With a server that authenticates, whether single sign-on can be had now.
std::wstring SingleSignOnTip(Dialog& dialog) {
    const MessageStrTable& tips = dialog.Model().texts.ToolChipStr;
    const AuthKind kind = KindOf(dialog);
    if (kind != AuthKind::GeneralServer && kind != AuthKind::DeviceAndGeneralServer) {
        std::wstring text;
        AppendTextLine(text, tips[kTipNotAvailable], text.max_size());
        AppendTextLine(text, tips[kTipServerAuthentication], text.max_size());
        return text;
    }
    bool usable = dialog.DeviceOptions().AutoAcquisition
                      ? IsSingleSignOnUsable(dialog)
                      : IsSingleSignOnOn(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
    if (const OAPICom* com = ConversationOf(dialog); usable && com) {
        OAPIConfiguration configuration{};
        if (com->configurationCached && com->configuration)
            std::memcpy(&configuration, com->configuration, sizeof configuration);
        usable = !TextOf(configuration.singleSignOnHost).empty() && CanBuildSingleSignOnToken(dialog);
    }
    return tips[usable ? kTipSignedOn : kTipSignOn];
}

// At a job's start, where no rule is asked, the marks beside the name and the password tell that the administrator
// fixed them, the one beside the public user that the device refuses public users, and the one of single sign-on
// whether it can be had; on a page the rules tell.
void MarkJobTimeIcons(Dialog& dialog) {
    if (!dialog.JobTime()) return;
    if (StopIconEntry* icon = FindStopIcon(dialog.Window(), IDC_AUTH_SINGLE_SIGN_ON_STOP);
        icon && dialog.Capabilities().bSingleSignOn) {
        icon->shown = true;
        icon->text = dialog.Local<AuthenticationLocal>().singleSignOnTip;
    }
    if (StopIconEntry* icon = FindStopIcon(dialog.Window(), IDC_AUTH_PUBLIC_REFUSED_STOP)) {
        icon->text.clear();
        icon->headers = 0;
        icon->shown = Authenticates(dialog) && ShowsUserSection(dialog) &&
                      HasOption(dialog, "DevPublicUser", "DevPublicUserAccess_NG") &&
                      AddIconText(*icon, dialog.Model().texts.ToolChipStr, kTipNoPublicUsers, kAuthenticationNote);
    }
    const bool fixed = FixesCredentials(dialog);
    const DevOption& options = dialog.DeviceOptions();
    for (const auto& [iconId, on, text] :
         {std::tuple{IDC_AUTH_FIXED_NAME_STOP, options.ChkFixUserName != 0, 349},
          std::tuple{IDC_AUTH_FIXED_PASSWORD_STOP, options.ChkFixPassword != 0, 338}}) {
        StopIconEntry* icon = FindStopIcon(dialog.Window(), iconId);
        if (!icon) continue;
        icon->shown = fixed && on;
        icon->text = icon->shown ? dialog.Model().texts.ToolChipStr[text] : std::wstring();
    }
}

// Whether OK took what the popup opened with.
bool Unchanged(Dialog& dialog) {
    const DocDMode& now = dialog.Settings();
    const DocDMode& before = dialog.Backup().settings;
    const TextCipher cipher(dialog.Printer());
    return now.nUserType == before.nUserType && now.nSingleSignOn == before.nSingleSignOn &&
           TextOf(now.szUserName) == TextOf(before.szUserName) &&
           TextOf(now.szDepartmentName) == TextOf(before.szDepartmentName) &&
           cipher.GetPassword(now.UserPassword).View() == cipher.GetPassword(before.UserPassword).View() &&
           cipher.GetPassword(now.DepartmentPassword).View() == cipher.GetPassword(before.DepartmentPassword).View();
}

bool OnAccept(Dialog& dialog) {
    if (!CheckEntries(dialog, true)) return false;
    if (!Unchanged(dialog)) TakeAnotherUser(dialog, UserChangeOf(dialog));
    return true;
}

std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // At a job's start the single sign-on mark is a stop, as the marks of the fixed name and password are.
    if (message == WM_DRAWITEM && dialog.JobTime() && wParam == IDC_AUTH_SINGLE_SIGN_ON_STOP) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        EraseStatic(item);
        DrawBitmapPair(item.hDC, item.rcItem, bitmaps::kStop, Placement::Centre);
        return TRUE;
    }
    if (message != WM_COMMAND || HIWORD(wParam) != EN_UPDATE) return std::nullopt;
    const int id = LOWORD(wParam);
    if (id == IDC_AUTH_PASSWORD || id == IDC_AUTH_DEPARTMENT_PASSWORD)
        CheckEditValueRange(dialog.Window(), id, kMaxPasswordLength);
    return std::nullopt;
}

}  // namespace

const DialogDescriptor& UserAuthenticPopup() {
    static const DialogDescriptor popup{
        .id = IDD_AUTHENTICATION,
        .texts = "Dlg_AuthenticationSetting",
        .helpTopic = 13002,
        .diagnosticName = L"User Authentication/Account Track Dialog",
        .rows =
            {
                Caption(IDC_AUTH_USER_GROUP, "UserAuthentication_M").ShownIf(ShowsUserSection),
                Radios(
                    "UserType", DOC_FIELD(nUserType),
                    {{.id = IDC_AUTH_PUBLIC_USER,
                      .value = kUserPublic,
                      .option = "PublicUser",
                      .enabledIf =
                          [](Dialog& dialog) { return !HasOption(dialog, "DevPublicUser", "DevPublicUserAccess_NG"); }},
                     {.id = IDC_AUTH_REGISTERED_USER, .value = kUserRegistered, .option = "RecipientUser"}})
                    .StopIcon(IDC_AUTH_PUBLIC_REFUSED_STOP)
                    .ShownIf([](Dialog& dialog) { return ShowsUserSection(dialog) && OffersPublicUser(dialog); })
                    .EnabledIf([](Dialog& dialog) { return Authenticates(dialog) && !SignsOn(dialog); }),
                UserNameEdit(TextEdit(IDC_AUTH_USER_NAME, "RecipientUserName", DOC_FIELD(szUserName))
                                 .Limit(kMaxUserNameLength)
                                 .Label(IDC_AUTH_USER_NAME_LABEL)
                                 .StopIcon(IDC_AUTH_FIXED_NAME_STOP)
                                 .ShownIf(ShowsUserSection)
                                 .EnabledIf([](Dialog& dialog) {
                                     return UserFieldsOn(dialog) &&
                                            !(FixesCredentials(dialog) && dialog.DeviceOptions().ChkFixUserName);
                                 })),
                Password(IDC_AUTH_PASSWORD, "RecipientPassword", UserPassword(), kMaxPasswordLength)
                    .Also(DOC_FIELD(UserPassword))
                    .Label(IDC_AUTH_PASSWORD_LABEL)
                    .StopIcon(IDC_AUTH_FIXED_PASSWORD_STOP)
                    .ShownIf(ShowsUserSection)
                    .EnabledIf([](Dialog& dialog) {
                        return UserFieldsOn(dialog) && !IsHard(dialog) &&
                               !(FixesCredentials(dialog) && dialog.DeviceOptions().ChkFixPassword);
                    }),
                PopupButton(IDC_AUTH_SERVER_SETTINGS, "AuthenticationSVSetting", OpenAuthenticationSVDlg)
                    .ShownIf([](Dialog& dialog) {
                        return ShowsUserSection(dialog) && dialog.Capabilities().bAuthenticationServerSetting;
                    })
                    .EnabledIf(IsServerButtonOn),
                Caption(IDC_AUTH_ACCOUNT_GROUP, "AccountTrack_M"),
                TextEdit(IDC_AUTH_DEPARTMENT, "DepartmentName", DOC_FIELD(szDepartmentName))
                    .Limit(kMaxDepartmentLength)
                    .Label(IDC_AUTH_DEPARTMENT_LABEL)
                    .EnabledIf(IsAccountTrackOn),
                Password(IDC_AUTH_DEPARTMENT_PASSWORD, "DepartmentPassword", DOC_FIELD(DepartmentPassword))
                    .Label(IDC_AUTH_DEPARTMENT_PASSWORD_LABEL)
                    .EnabledIf([](Dialog& dialog) { return IsAccountTrackOn(dialog) && !IsHard(dialog); }),
                Check(IDC_AUTH_SINGLE_SIGN_ON, "SingleSignOn", DOC_FIELD(nSingleSignOn))
                    .StopIcon(IDC_AUTH_SINGLE_SIGN_ON_STOP)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bSingleSignOn; })
                    .EnabledIf(IsSingleSignOnUsable),
                Button(IDC_AUTH_VERIFY, "Verify", Verify)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bAuthenticationVerify; })
                    .EnabledIf(IsVerifyOn)
                    .NeverLocked(),
            },
        .opening = {.fits = {FitUserType, FitSingleSignOn, FitJobPasswords}},
        // On a job's own records the user's choices stand as they are made: the rules are a page's.
        .checksAtJobTime = false,
        .onOpen = OnOpen,
        .onUpdate = MarkJobTimeIcons,
        .onAccept = OnAccept,
        .onMessage = OnMessage,
    };
    return popup;
}

INT_PTR CALLBACK UserAuthenticDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(UserAuthenticPopup, window, message, wParam, lParam);
}

INT_PTR OpenUserAuthenticDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_AUTHENTICATION, UserAuthenticDlgProc, context);
}

INT_PTR RunUserAuthenticAtJobStart(UserSettingPopupArgs* arguments, INT_PTR cannotRun) {
    if (!arguments || !arguments->printer || !AttachModelByPrinterHandle(*arguments->printer)) return cannotRun;
    const std::unique_ptr<UserChange> work(new (std::nothrow) UserChange);
    if (!work) return cannotRun;
    const HWND owner = GetActiveWindow();
    return RunJobTimePopup(*arguments, work.get(), [&](LPARAM parameter) -> INT_PTR {
        return MyDialogBox(GetDialogResourceModule(), owner, IDD_AUTHENTICATION, UserAuthenticDlgProc, parameter);
    });
}

}  // namespace orbelis::ui

using namespace orbelis;

int WINAPI Popup_UserAuthenticDlg(UserSettingPopupArgs* arguments) {
    constexpr int kCannotRun = 5;
    return Guard(kCannotRun, [&] { return static_cast<int>(ui::RunUserAuthenticAtJobStart(arguments, kCannotRun)); });
}
