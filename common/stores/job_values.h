// What the plug-in leaves in the user's key of a printer (user_key.h) when a job starts, for the rendering library and
// the ticket provider to read. The records with secrets are protected values (protected_value.h).
#pragma once

#include <string>

#include "common/records/dev_option.h"
#include "common/records/user_auth.h"
#include "common/records/user_setting_info.h"
#include "platform/registry.h"

namespace orbelis {

inline constexpr wchar_t kOptionIdListValue[] = L"OptionIdList";
inline constexpr wchar_t kEncryptionKeyChkValue[] = L"EncryptionKeyChk";
inline constexpr wchar_t kEncryptionKeyDataValue[] = L"EncryptionKeyData";  // protected
inline constexpr wchar_t kEncryptionKeyLenValue[] = L"EncryptionKeyLen";
inline constexpr wchar_t kUserAuthValue[] = L"UserAuth";                           // protected
inline constexpr wchar_t kUserAuthMiddleServerValue[] = L"UserAuth_MiddleServer";  // protected
inline constexpr wchar_t kUserAuthSetValue[] = L"UserAuthSet";
inline constexpr wchar_t kUserSettingInfoValue[] = L"UserSettingInfo";  // protected
inline constexpr wchar_t kUserSettingSetValue[] = L"UserSettingSet";
inline constexpr wchar_t kJobIdValue[] = L"JOBID";
inline constexpr wchar_t kCreateFormPathValue[] = L"CreateFormPath_XPS";
inline constexpr wchar_t kCreateFormNameValue[] = L"CreateFormName_XPS";

/// The value "OptionIdList": the count, then room for every option's value index, the unused ones zero.
struct OptionIdList {
    uint32_t count;
    uint32_t indexes[kMaxDeviceOptions];
};
static_assert(sizeof(OptionIdList) == 260);

bool WriteOptionIdList(const RegistryKey& key, const DevOption& options);

/// Stops at the first of its three values that cannot be written.
bool WriteEncryptionKeyInfo(const RegistryKey& key, const DevOption& options);

/// Writes the records that are given, and "UserAuthSet" to say whether there is any.
void WriteUserAuth(const RegistryKey& key, const UserAuth* user, const InterimUIFields* middleServer);

/// The same for "UserSettingInfo" and "UserSettingSet".
void WriteUserSettingInfo(const RegistryKey& key, const UserSettingInfo* info);

/// Names the overlay form that the job creates.
void WriteCreatedForm(const RegistryKey& key, const std::wstring& path, const std::wstring& name);

/// Puts the user's option values, if there are any, in place of those of `options`.
bool ReadOptionIdList(const RegistryKey& key, DevOption& options);

/// Changes `options` only when all three values are there.
bool ReadUserEncryptionKey(const RegistryKey& key, DevOption& options);

/// Whether WriteUserAuth left any record. One that it did not leave reads as zeros.
bool ReadUserAuth(const RegistryKey& key, UserAuth& user, InterimUIFields& middleServer);

bool ReadUserSettingInfo(const RegistryKey& key, UserSettingInfo& info);

}  // namespace orbelis
