#include "common/device/auth_options.h"

#include <string>

#include "base/encoding.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/device/interim_login.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/model_context.h"
#include "common/records/option_values.h"
#include "common/stores/user_auth_store.h"

namespace orbelis {
namespace {

std::string_view CurrentKeyword(const DevOption& current, const DeviceOptionList& options, std::string_view option) {
    const OptionRecord* value = CurrentDeviceOptionValue(current, options, option);
    return value ? std::string_view(value->szKeyword) : std::string_view();
}

/// Makes the value current; an option or value that the model lacks is left alone.
void SelectValue(const DeviceOptionList& options, DevOption& current, std::string_view option, std::string_view value,
                 bool& changed) {
    const std::optional<int> position = FindDeviceOption(options, option);
    if (!position || static_cast<size_t>(*position) >= kMaxDeviceOptions) return;
    const OptionTable& values = options[*position].pValues;
    for (size_t index = 0; index < values.size(); ++index) {
        if (!EqualsNoCase(values[index].szKeyword, value)) continue;
        if (current.OptionIndex[*position] != index) {
            current.OptionIndex[*position] = static_cast<uint32_t>(index);
            changed = true;
        }
        return;
    }
}

/// UTF-8, cut to whole characters within `limit` bytes.
std::string Utf8Within(std::wstring_view text, size_t limit) {
    std::string utf8 = ToUtf8(text);
    if (utf8.size() <= limit) return utf8;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    utf8.resize(end);
    return utf8;
}

std::wstring_view FieldText(const wchar_t* field, size_t size) {
    return {field, wcsnlen(field, size)};
}

}  // namespace

int GetEffectiveDevUserAuthMode(const ModelCapabilities& capabilities, const DevOption& current,
                                const DeviceOptionList& options) {
    const std::string_view value = CurrentKeyword(current, options, "DevUserAuthentication");
    const bool intermediate = capabilities.bInterimAuthenticSetting;
    if (value == "DevUserAuthentic_Engin") return AuthCode(AuthMethod::Device);
    if (value == "DevUserAuthentic_GeneralSV") return AuthCode(AuthMethod::Server);
    if (value == "DevUserAuthentic_EngineandGSV") return AuthCode(AuthMethod::DeviceAndServer);
    if (value == "DevUserAuthentic_InterSV")
        return AuthCode(intermediate ? AuthMethod::MiddleServer : AuthMethod::None);
    if (value == "DevUserAuthentic_EngineandISV")
        return AuthCode(intermediate ? AuthMethod::DeviceAndExtServer : AuthMethod::Device);
    return AuthCode(AuthMethod::None);
}

bool ApplyAuthCapabilityToOptions(const OAPISession& session, const ModelCapabilities& capabilities,
                                  const DeviceOptionList& options, DevOption& current, bool* changed) {
    const bool intermediate = capabilities.bInterimAuthenticSetting;
    std::string_view authentication;
    switch (GetSessionAuthMethod(session)) {
        case AuthCode(AuthMethod::None): authentication = "DevUserAuthentic_Dis"; break;
        case AuthCode(AuthMethod::Server): authentication = "DevUserAuthentic_GeneralSV"; break;
        case AuthCode(AuthMethod::Device): authentication = "DevUserAuthentic_Engin"; break;
        case AuthCode(AuthMethod::MiddleServer):
            authentication = intermediate ? "DevUserAuthentic_InterSV" : "DevUserAuthentic_Dis";
            break;
        case AuthCode(AuthMethod::DeviceAndServer): authentication = "DevUserAuthentic_EngineandGSV"; break;
        case AuthCode(AuthMethod::DeviceAndExtServer):
            authentication = intermediate ? "DevUserAuthentic_EngineandISV" : "DevUserAuthentic_Engin";
            break;
        default: break;
    }
    const uint16_t accountMode = GetSessionAccountTrackMode(session);
    const std::string_view accountTrack = accountMode == 0   ? std::string_view()
                                          : accountMode == 1 ? "DevAccountTrack_Dis"
                                                             : "DevAccountTrack_Ena";
    if (authentication.empty() && accountTrack.empty()) return false;

    bool anyChange = false;
    if (!authentication.empty()) {
        SelectValue(options, current, "DevUserAuthentication", authentication, anyChange);
        SelectValue(options, current, "DevPublicUser",
                    session.capability.publicUser == 1 ? "DevPublicUserAccess_OK" : "DevPublicUserAccess_NG",
                    anyChange);
        SelectValue(options, current, "DevSingleSignOn", session.realm[0] ? "DevSSO_Ena" : "DevSSO_Dis", anyChange);
    }
    if (!accountTrack.empty()) SelectValue(options, current, "DevAccountTrack", accountTrack, anyChange);
    if (changed) *changed = anyChange;
    return true;
}

bool IsSingleSignOnEnabled(const ModelCapabilities& capabilities, const DevOption& current,
                           const DeviceOptionList& options) {
    return capabilities.bSingleSignOn && IsSingleSignOnOn(current, options);
}

bool IsJobKeyNeeded(const ModelCapabilities& capabilities, const DevOption& current, const DeviceOptionList& options,
                    const DocDMode& settings, bool useEngine) {
    const bool copyProtected = (capabilities.nCopyProtect == 2 || capabilities.nCopyProtect == 3) &&
                               settings.bCopyProtect == 1 && settings.nCSE_CopyProtectOp == 2;
    return settings.nOutputMethod == kOutputSecurePrint || IsUserAuthOn(capabilities, current, options, useEngine) ||
           IsAccountTrackOn(capabilities, current, options) || copyProtected;
}

namespace {

/// The texts of a login, in UTF-8 as the device takes them. The passwords are wiped when it goes.
struct LoginFields {
    std::string user, password, department, departmentPassword;
    uint16_t selector = 0;

    LoginFields() = default;
    LoginFields(const LoginFields&) = delete;
    LoginFields& operator=(const LoginFields&) = delete;
    ~LoginFields() {
        SecureZeroMemory(password.data(), password.size());
        SecureZeroMemory(departmentPassword.data(), departmentPassword.size());
    }

    LoginTexts Texts() const {
        return {user.c_str(), password.c_str(), department.c_str(), departmentPassword.c_str()};
    }
};

TextCipher CipherOf(const SettingsLogin& login) {
    return login.cipher ? TextCipher(login.printer, *login.cipher) : TextCipher(login.printer);
}

/// The names of the settings, and the passwords that `withPassword` and `withDepartmentPassword` ask for.
void ReadLoginFields(const SettingsLogin& login, bool withPassword, bool withDepartmentPassword, LoginFields& fields) {
    const DocDMode& settings = *login.settings;
    const TextCipher cipher = CipherOf(login);
    fields.user = Utf8Within(FieldText(settings.szUserName, std::size(settings.szUserName)), 243);
    if (withPassword) fields.password = Utf8Within(cipher.GetPassword(settings.UserPassword).View(), 486);
    fields.department = Utf8Within(FieldText(settings.szDepartmentName, std::size(settings.szDepartmentName)), 39);
    if (withDepartmentPassword)
        fields.departmentPassword = Utf8Within(cipher.GetPassword(settings.DepartmentPassword).View(), 486);
}

/// The settings' server, as the device's kind of authentication names it. Where the model lets the user choose the
/// device itself besides a server and the user has, the device is meant.
uint16_t ServerSelector(const SettingsLogin& login) {
    const std::string_view method = CurrentKeyword(*login.current, *login.options, "DevUserAuthentication");
    const ModelCapabilities& capabilities = *login.capabilities;
    const bool engineChosen =
        capabilities.bUserAuthentic_UseEngine && capabilities.nUserAuthentic_UseEngine == 2 && login.useEngine;
    uint16_t selector = static_cast<uint16_t>(login.settings->nAuthServer);
    if (engineChosen) {
        if (method == "DevUserAuthentic_EngineandGSV" || method == "DevUserAuthentic_EngineandISV") selector = 0;
    } else if (selector == 21) {
        if (method == "DevUserAuthentic_EngineandGSV") selector = 0;
        if (method == "DevUserAuthentic_GeneralSV") selector = 1;
    }
    return selector;
}

/// Whether a server besides the device may authenticate, so that the settings' server is sent.
bool NamesServer(const SettingsLogin& login) {
    const std::string_view method = CurrentKeyword(*login.current, *login.options, "DevUserAuthentication");
    return login.capabilities->bAuthenticationServerSetting &&
           (method == "DevUserAuthentic_InterSV" || method == "DevUserAuthentic_GeneralSV" ||
            method == "DevUserAuthentic_EngineandGSV" || method == "DevUserAuthentic_EngineandISV");
}

/// Logs in as `userType` with the texts and server of `fields`. A middle server's user also sends the values entered
/// for it, which are kept apart, and the parameters made of them; without them no login is made.
std::optional<int> LoginWith(OAPISession& session, const SettingsLogin& login, uint8_t userType,
                             const LoginFields& fields, bool middleServerUser, void* flag, const void* singleSignOn) {
    std::optional<InterimUIRecord> stored;
    std::optional<InterimLoginParams> parameters;
    if (middleServerUser) {
        stored = kInterimUITmp.Read(login.printer);
        if (!stored) return std::nullopt;
        InterimUIFields interim;
        std::memcpy(&interim, stored->data(), sizeof interim);
        parameters = BuildInterimLoginParams(login.printer, interim, *login.current);
        SecureZeroMemory(&interim, sizeof interim);
        if (!parameters) return std::nullopt;
    }
    if (!OAPISessionAccessInit(&session)) return std::nullopt;
    SessionLogin(session, userType != 1, userType, fields.Texts(), fields.selector, stored ? stored->data() : nullptr,
                 parameters ? parameters->Get() : nullptr, flag, singleSignOn);
    return session.lastResult;
}

}  // namespace

SettingsLogin ModelLogin(HANDLE printer, const DevOption& devOption, const DocDMode& settings, bool useEngine) {
    const ModelContext& model = CurrentModel();
    return {.printer = printer,
            .capabilities = model.pCapabilities.get(),
            .options = model.pDeviceOptions.get(),
            .current = &devOption,
            .settings = &settings,
            .interim = IsExtServerAuthOn(*model.pCapabilities, devOption, *model.pDeviceOptions, useEngine),
            .useEngine = useEngine};
}

std::optional<int> OAPISessionLoginFromSettings(int mode, OAPISession& session, const SettingsLogin& login) {
    const ModelCapabilities& capabilities = *login.capabilities;
    const DeviceOptionList& options = *login.options;
    const DevOption& current = *login.current;
    const DocDMode& settings = *login.settings;

    LoginFields fields;
    ReadLoginFields(login, true, true, fields);
    fields.selector = ServerSelector(login);
    uint32_t simpleLogin = login.simpleLogin.value_or(1);
    uint32_t* const simpleLoginSent = login.simpleLogin ? &simpleLogin : nullptr;
    // A middle server's user logs in with the values entered for it, wherever a registered user would.
    const bool middleServerUser = login.interim && settings.nMiddleServerUserType == 1;

    const bool userAuth = IsUserAuthOn(capabilities, current, options, login.useEngine);
    const bool account = IsAccountTrackOn(capabilities, current, options);
    const bool external = NamesServer(login);
    const auto clearDisabled = [&](bool publicUser) {
        if (publicUser || !userAuth) fields.user.clear(), fields.password.clear();
        if (!account) fields.department.clear(), fields.departmentPassword.clear();
        if (!external) fields.selector = 0;
    };
    const auto login_ = [&](uint8_t userType) {
        return LoginWith(session, login, userType, fields, middleServerUser, simpleLoginSent, nullptr);
    };

    uint8_t userType = login.interim ? settings.nMiddleServerUserType : settings.nUserType;
    if (mode == 1) {
        if (!userAuth && account) userType = 1;
        clearDisabled(userType == 0);
        return login_(userType);
    }
    clearDisabled(session.capability.publicUser != 0);
    if (session.capability.publicUser) {
        if (!OAPISessionAccessInit(&session)) return std::nullopt;
        SessionLoginPublic(session, fields.department.c_str(), fields.departmentPassword.c_str(), fields.selector,
                           nullptr, nullptr);
        return session.lastResult;
    }
    if (userType != 1) return kNoLoginPossible;
    // Nor can a middle server's user for whom no values were kept: that is no fault of the device's.
    if (middleServerUser && !kInterimUITmp.Read(login.printer)) return kNoLoginPossible;
    return login_(userType);
}

std::optional<int> OAPISessionLoginForUserSetting(OAPISession& session, const SettingsLogin& login,
                                                  uint32_t* simpleLogin, const void* singleSignOn) {
    const ModelCapabilities& capabilities = *login.capabilities;
    const DevOption& current = *login.current;
    const DocDMode& settings = *login.settings;
    const bool userAuth = IsUserAuthOn(capabilities, current, *login.options, login.useEngine);
    const bool account = IsAccountTrackOn(capabilities, current, *login.options);

    // The password goes only where the device asks for a full login.
    LoginFields fields;
    ReadLoginFields(login, simpleLogin && *simpleLogin == 1, account, fields);
    fields.selector = ServerSelector(login);
    if (!account) fields.department.clear();
    if (!NamesServer(login)) fields.selector = 0;

    const auto loginAs = [&](uint8_t userType, bool middleServerUser = false) {
        return LoginWith(session, login, userType, fields, middleServerUser, simpleLogin, singleSignOn);
    };
    const auto loginPublic = [&]() -> std::optional<int> {
        if (!OAPISessionAccessInit(&session)) return std::nullopt;
        SessionLoginPublic(session, fields.department.c_str(), fields.departmentPassword.c_str(), fields.selector,
                           simpleLogin, singleSignOn);
        return session.lastResult;
    };

    if (!userAuth) {
        fields.user.clear(), fields.password.clear();
        if (!account) return loginPublic();
        // A user of account track alone logs in as a registered user without a name, and the settings say so.
        if (login.updatedSettings) login.updatedSettings->nUserType = 1;
        return loginAs(1);
    }
    if ((!login.interim && settings.nUserType == 1) || singleSignOn) return loginAs(settings.nUserType);
    if (login.interim && settings.nMiddleServerUserType == 1) return loginAs(settings.nMiddleServerUserType, true);
    fields.user.clear(), fields.password.clear();
    return loginPublic();
}

}  // namespace orbelis
