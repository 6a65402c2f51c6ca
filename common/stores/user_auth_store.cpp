#include "common/stores/user_auth_store.h"

#include "base/format.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "common/stores/fix_setting_list.h"
#include "common/stores/protected_value.h"
#include "common/stores/user_key.h"
#include "platform/csr_printer_name.h"
#include "platform/security.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

using enum AuthGroup;

constexpr const wchar_t* kGroupKeys[] = {L"Authentication", L"AccountTrack", L"SecurePrint",
                                         L"OutputMethod",   L"BoxFileName",  L"BoxNumber",
                                         L"BoxList",        L"PassCopy",     L"Middle Server Setting"};

constexpr AuthValue<std::wstring> kUserName{Authentication, L"UserName", AuthValueForm::Text, 80};
constexpr AuthValue<uint16_t> kUserServerSetting{Authentication, L"UserServerSetting", AuthValueForm::Dword};
constexpr AuthValue<std::wstring> kDepartmentName{AccountTrack, L"DepartmentName", AuthValueForm::Text, 12};
constexpr AuthValue<std::wstring> kSecurePrintId{SecurePrint, L"ID", AuthValueForm::Text, 16};
constexpr AuthValue<std::wstring> kBoxFileNameValue{BoxFileName, L"BoxFileNameValue", AuthValueForm::Text, 30};
constexpr AuthValue<std::wstring> kBoxNumberValue{BoxNumber, L"BoxNumberValue", AuthValueForm::Text, 16};
constexpr AuthValue<uint16_t> kBoxListNum{BoxList, L"BoxListNum", AuthValueForm::Dword};
constexpr size_t kMaxBoxes = 1000;
constexpr size_t kMaxBoxEntryLength = 259;

// The keys of one printer, each opened once.
class AuthKeys {
public:
    explicit AuthKeys(HANDLE printer) : driver_(DriverNameOf(printer)), printer_(PrinterNameOf(printer)) {}

    RegistryKey Open(AuthGroup group) const {
        // Only the middle server's values stay under the name of a client-side-rendering connection.
        const std::wstring name =
            group == MiddleServerSetting ? printer_ : ResolveCsrPrinterName(printer_).value_or(printer_);
        return UserKeyPath(driver_, name).Open(KeyMode::Create, kGroupKeys[static_cast<size_t>(group)]);
    }

    const RegistryKey& operator[](AuthGroup group) {
        RegistryKey& key = keys_[static_cast<size_t>(group)];
        if (!key) key = Open(group);
        return key;
    }

private:
    std::wstring driver_;
    std::wstring printer_;
    std::array<RegistryKey, std::size(kGroupKeys)> keys_;
};

// The one list of the values of a UserSettingInfo, for loading and for saving.
void VisitValues(auto& store, auto& info) {
    const bool hasJobIdAndBox = !IsUiVariantKey("_DLG_USRSET_TYPE1");
    store.Number(kAuthUserType, info.nUserType);
    store.Text(kUserName, info.szUserName);
    store.Password(Authentication, L"UserPass", info.UserPassword);
    store.Number(kUserServerSetting, info.nAuthServer);
    if (CurrentModel().pCapabilities->bSingleSignOn) {
        store.Number(kSSOSetting, info.nSingleSignOn);
        store.Number(kSecurityContexId, info.dwSecurityContextId);
        store.Token(info.MICToken);
    }
    store.Number(kMiddleServerUserType, info.nMiddleServerUserType);
    store.Text(kDepartmentName, info.szDepartmentName);
    store.Password(AccountTrack, L"DepartmentPass", info.DepartmentPassword);
    if (hasJobIdAndBox) store.Text(kSecurePrintId, info.SecurePrintId);
    store.Password(SecurePrint, L"Pass", info.SecPassword);
    if (hasJobIdAndBox) {
        store.Text(kBoxFileNameValue, info.BoxFileName);
        store.Text(kBoxNumberValue, info.BoxNum);
    }
    store.Number(kOutputMethodValue, info.nOutputMethod);
    store.Password(PassCopy, L"Pass", info.CopyPassword);
}

struct Loader {
    AuthKeys keys;
    bool complete = true;

    auto Read(const auto& value) {
        auto stored = value.Read(keys[value.group]);
        complete &= stored.has_value();
        return stored;
    }
    void Number(const auto& value, auto& field) {
        if (const auto number = Read(value)) field = *number;
    }
    void Text(const AuthValue<std::wstring>& value, std::span<wchar_t> field) {
        CopyText(field, Read(value).value_or(L""));
    }
    void Token(std::span<uint8_t> field) { std::ranges::copy(Read(kMICToken).value_or(MicToken()), field.begin()); }
    void Password(AuthGroup group, const wchar_t* name, auto& field) {
        StoredValue stored = ReadProtectedValue(keys[group], name);
        complete &= stored && field.Assign(stored.bytes);
        SecureZeroMemory(stored.bytes.data(), stored.bytes.size());
    }
};

struct Saver {
    AuthKeys keys;
    bool ownCipher;  // the model's cipher covers the passwords with a key of its own
    bool complete = true;

    void Number(const auto& value, auto field) { complete &= value.Write(keys[value.group], field); }
    void Text(const AuthValue<std::wstring>& value, const auto& field) {
        complete &= value.Write(keys[value.group], std::wstring(TextOf(field)));
    }
    void Token(const auto& field) { complete &= kMICToken.Write(keys[kMICToken.group], std::to_array(field)); }
    void Password(AuthGroup group, const wchar_t* name, const auto& field) {
        complete &= ownCipher ? keys[group].Write(name, StoredValue::Binary(field.Stored()))
                              : WriteProtectedValue(keys[group], name, field.Stored());
    }
};

// A name that is stored but cannot be read is not missing: it fails the load, and the logon name does not stand in.
bool IsUserNameMissing(const RegistryKey& key) {
    if (key.Read(kUserName.name)) return kUserName.Read(key).has_value();
    return key && GetLastError() == ERROR_FILE_NOT_FOUND;
}

bool DefaultsToLogonName(const UserSettingInfo& info, const RegistryKey& key, bool externalServerAuth) {
    return info.szUserName[0] == 0 && !externalServerAuth && CurrentModel().pCapabilities->bUseDefaultLoginUserName &&
           IsMfpVariant() && IsUserNameMissing(key);
}

void CopyBox(auto& to, const auto& from) {
    if (IsUiVariantKey("_DLG_USRSET_TYPE1")) return;
    CopyText(to.BoxFileName, TextOf(from.BoxFileName));
    CopyText(to.BoxNum, TextOf(from.BoxNum));
}

std::wstring BoxEntryName(size_t index) {
    return Format(L"BoxListData%d", index);
}

}  // namespace

RegistryKey OpenAuthGroupKey(HANDLE printer, AuthGroup group) {
    return AuthKeys(printer).Open(group);
}

RegistryKey OpenAuthGroupKeyToWrite(HANDLE printer, AuthGroup group) {
    const AuthKeys keys(printer);
    RegistryKey key = keys.Open(group);
    if (!key && group == MiddleServerSetting) key = keys.Open(group);
    return key;
}

// Readers accept any registry type.
template <class T>
std::optional<T> AuthValue<T>::Read(const RegistryKey& key) const {
    StoredValue stored = form == AuthValueForm::Protected ? ReadProtectedValue(key, name) : key.Read(name);
    if (!stored) return std::nullopt;
    if constexpr (std::is_same_v<T, std::wstring>) {
        stored.type = REG_SZ;
        const auto text = stored.AsText();
        return text && text->size() <= maxLength ? text : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return stored.bytes.size() <= maxLength ? std::optional(T(AsChars(stored.bytes))) : std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        return form == AuthValueForm::Dword ? std::optional<T>(stored.As<DWORD>()) : stored.As<T>();
    } else {
        return stored.As<T>();
    }
}

template <class T>
bool AuthValue<T>::Write(const RegistryKey& key, const T& value) const {
    if constexpr (std::is_same_v<T, std::wstring>) {
        return key.Write(name, StoredValue::Text(value.substr(0, maxLength)));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return key.Write(name, StoredValue::Binary(BytesOfText(value.substr(0, maxLength))));
    } else if constexpr (std::is_integral_v<T>) {
        return key.Write(
            name, form == AuthValueForm::Dword ? StoredValue::Dword(value) : StoredValue::Binary(BytesOfRecord(value)));
    } else {
        return WriteProtectedValue(key, name, value);
    }
}

template struct AuthValue<uint8_t>;
template struct AuthValue<uint16_t>;
template struct AuthValue<uint32_t>;
template struct AuthValue<std::string>;
template struct AuthValue<std::wstring>;
template struct AuthValue<MicToken>;
template struct AuthValue<InterimUIRecord>;

UserSettingsLoad LoadUserSettingInfo(HANDLE printer, DocDMode& settings, const DevOption& options,
                                     bool externalServerAuth) {
    const ModelContext& model = CurrentModel();
    UserSettingInfo info = InitUserSettingInfo(model.DocDModeDefault);
    const ScopeExit wipe([&] { SecureZeroMemory(&info, sizeof info); });
    info.nUserType = settings.nUserType;
    info.nMiddleServerUserType = settings.nMiddleServerUserType;

    Loader loader{AuthKeys(printer)};
    VisitValues(loader, info);
    const bool defaulted = DefaultsToLogonName(info, loader.keys[Authentication], externalServerAuth);
    if (defaulted) CopyText(info.szUserName, LogonUserName());
    if (!IsPublicUserAccessAllowed(options, *model.pDeviceOptions)) {
        info.nUserType = info.nMiddleServerUserType = kUserRegistered;
    }
    if (IsFixSecurePrintForPrinter(*model.pCapabilities, options, *model.pDeviceOptions, printer)) {
        info.nOutputMethod = kOutputSecurePrint;
    }

    CopyUserInfoToSettings(settings, info);
    // The box belongs to the output method: a document keeps both of its own unless the user's are preserved.
    if (options.OutputMethodPreserve) {
        settings.nOutputMethod = info.nOutputMethod;
        CopyBox(settings, info);
    }
    return {loader.complete, defaulted};
}

bool SaveUserSettingInfo(HANDLE printer, const DocDMode& settings) {
    UserSettingInfo info{.nOutputMethod = settings.nOutputMethod};
    const ScopeExit wipe([&] { SecureZeroMemory(&info, sizeof info); });
    CopySettingsToUserInfo(info, settings);
    CopyBox(info, settings);

    Saver saver{AuthKeys(printer), TextCipher(printer).HasOwnDataCipher()};
    VisitValues(saver, info);
    return saver.complete;
}

std::optional<std::vector<std::wstring>> ReadBoxList(HANDLE printer) {
    const RegistryKey key = OpenAuthGroupKey(printer, BoxList);
    const auto count = kBoxListNum.Read(key);
    if (!count || static_cast<int16_t>(*count) < 0) return std::nullopt;
    std::vector<std::wstring> entries;
    while (entries.size() < std::min<size_t>(*count, kMaxBoxes)) {
        auto entry = key.Read(BoxEntryName(entries.size())).AsText();
        if (!entry || entry->size() > kMaxBoxEntryLength) break;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

bool WriteBoxList(HANDLE printer, std::span<const std::wstring> entries) {
    const RegistryKey key = OpenAuthGroupKey(printer, BoxList);
    const auto count = static_cast<uint16_t>(std::min(entries.size(), kMaxBoxes));
    for (size_t i = 0; i < count; ++i) {
        if (!key.Write(BoxEntryName(i), StoredValue::Text(entries[i]))) return false;
    }
    return kBoxListNum.Write(key, count);
}

}  // namespace orbelis
