// What a user last entered for printing with authentication, and the state that the device checks keep between jobs;
// per user and printer, for the thread's current model. A value that is missing or does not fit reads as nothing.
// Passwords are handed back exactly as they were given, and are never stored in the clear.
#pragma once

#include <optional>
#include <string>

#include "common/records/dev_option.h"
#include "common/records/user_setting_info.h"
#include "platform/registry.h"

namespace orbelis {

struct UserSettingsLoad {
    bool complete = false;           // every value was there
    bool userNameDefaulted = false;  // to the logon name
};

/// Replaces the user's fields of `settings` by the stored ones, missing ones by empty ones. The output method and the
/// document box are taken only where the device option preserves the user's output method.
UserSettingsLoad LoadUserSettingInfo(HANDLE printer, DocDMode& settings, const DevOption& options,
                                     bool externalServerAuth);

/// Goes on after a failure; true when all was written. The single sign-on values are saved if the model has them.
bool SaveUserSettingInfo(HANDLE printer, const DocDMode& settings);

/// The subkeys of the printer's key.
enum class AuthGroup {
    Authentication,
    AccountTrack,
    SecurePrint,
    OutputMethod,
    BoxFileName,
    BoxNumber,
    BoxList,
    PassCopy,
    MiddleServerSetting,
};

/// Creates the key when it is missing.
RegistryKey OpenAuthGroupKey(HANDLE printer, AuthGroup group);

/// The same, except that the middle server's key is tried a second time when it does not open at once.
RegistryKey OpenAuthGroupKeyToWrite(HANDLE printer, AuthGroup group);

enum class AuthValueForm { Dword, Binary, Protected, Text };

/// One value of the store, as in kUpdateCount.Read(printer) and kAuthType.Write(printer, type).
/// T is a number, a record of exact size, std::wstring, or std::string for 8-bit text without a terminator.
template <class T>
struct AuthValue {
    AuthGroup group;
    const wchar_t* name;
    AuthValueForm form;
    size_t maxLength = 0;  // of a text

    std::optional<T> Read(HANDLE printer) const { return Read(OpenAuthGroupKey(printer, group)); }
    bool Write(HANDLE printer, const T& value) const { return Write(OpenAuthGroupKeyToWrite(printer, group), value); }
    bool Delete(HANDLE printer) const { return OpenAuthGroupKey(printer, group).DeleteValue(name); }

    std::optional<T> Read(const RegistryKey& key) const;
    bool Write(const RegistryKey& key, const T& value) const;
};

using MicToken = std::array<uint8_t, sizeof(DocDMode::MICToken)>;
using InterimUIRecord = std::array<uint8_t, 4472>;  // what the user entered for the middle server

// clang-format off
inline constexpr AuthValue<uint8_t> kAuthUserType{AuthGroup::Authentication, L"UserType", AuthValueForm::Dword};
inline constexpr AuthValue<uint8_t> kAuthType{AuthGroup::Authentication, L"AuthType", AuthValueForm::Dword};
inline constexpr AuthValue<uint8_t> kSSOSetting{AuthGroup::Authentication, L"SSOSetting", AuthValueForm::Dword};
inline constexpr AuthValue<uint16_t> kSecurityContexId{AuthGroup::Authentication, L"SecurityContexId", AuthValueForm::Dword};
inline constexpr AuthValue<MicToken> kMICToken{AuthGroup::Authentication, L"MICToken", AuthValueForm::Protected};
inline constexpr AuthValue<std::string> kSSOHostName{AuthGroup::Authentication, L"SSOHostName", AuthValueForm::Binary, 256};
inline constexpr AuthValue<uint8_t> kOutputMethodValue{AuthGroup::OutputMethod, L"OutputMethodValue", AuthValueForm::Binary};

// The box of the job that is starting
inline constexpr AuthValue<std::wstring> kBoxFileNameValueTmp{AuthGroup::BoxFileName, L"BoxFileNameValueTmp", AuthValueForm::Text, 30};
inline constexpr AuthValue<std::wstring> kBoxNumberValueTmp{AuthGroup::BoxFileName, L"BoxNumberValueTmp", AuthValueForm::Text, 16};

inline constexpr AuthValue<uint8_t> kMiddleServerUserType{AuthGroup::MiddleServerSetting, L"UserType", AuthValueForm::Dword};
inline constexpr AuthValue<InterimUIRecord> kInterimUI{AuthGroup::MiddleServerSetting, L"InterimUI", AuthValueForm::Protected};
inline constexpr AuthValue<InterimUIRecord> kInterimUITmp{AuthGroup::MiddleServerSetting, L"InterimUITmp", AuthValueForm::Protected};
inline constexpr AuthValue<uint32_t> kUpdateFlag{AuthGroup::MiddleServerSetting, L"UpdateFlag", AuthValueForm::Dword};
inline constexpr AuthValue<uint32_t> kUpdateCount{AuthGroup::MiddleServerSetting, L"UpdateCount", AuthValueForm::Dword};
inline constexpr AuthValue<uint32_t> kLastUpdateCount{AuthGroup::MiddleServerSetting, L"LastUpdateCount", AuthValueForm::Dword};
inline constexpr AuthValue<uint32_t> kResetFlag{AuthGroup::MiddleServerSetting, L"ResetFlag", AuthValueForm::Dword};
inline constexpr AuthValue<uint32_t> kRenewalFlag{AuthGroup::MiddleServerSetting, L"RenewalFlag", AuthValueForm::Binary};
// clang-format on

/// The user's document boxes on the device, each as "%d,%d,%s". The list ends at the first entry that is missing.
std::optional<std::vector<std::wstring>> ReadBoxList(HANDLE printer);
bool WriteBoxList(HANDLE printer, std::span<const std::wstring> entries);

}  // namespace orbelis
