#include "common/stores/job_values.h"

#include <algorithm>
#include <array>

#include "common/stores/protected_value.h"

namespace orbelis {
namespace {

template <class Record>
bool WriteRecord(const RegistryKey& key, const wchar_t* name, const Record* record) {
    return record && WriteProtectedValue(key, name, BytesOfRecord(*record));
}

template <class Record>
bool ReadRecord(const RegistryKey& key, const wchar_t* name, Record& record) {
    const auto stored = ReadProtectedValue(key, name).AsPadded<Record>();
    record = stored.value_or(Record{});
    return stored.has_value();
}

bool IsSet(const RegistryKey& key, const wchar_t* name) {
    return key.Read(name).AsDword().value_or(0) != 0;
}

}  // namespace

bool WriteOptionIdList(const RegistryKey& key, const DevOption& options) {
    OptionIdList list{.count = options.UsedOptionCount()};
    std::copy_n(options.OptionIndex, list.count, list.indexes);
    return key.Write(kOptionIdListValue, StoredValue::Binary(BytesOfRecord(list)));
}

bool WriteEncryptionKeyInfo(const RegistryKey& key, const DevOption& options) {
    return key.Write(kEncryptionKeyChkValue, StoredValue::Dword(options.EncryptionKey)) &&
           WriteProtectedValue(key, kEncryptionKeyDataValue, options.EncryptionKeyData) &&
           key.Write(kEncryptionKeyLenValue, StoredValue::Dword(options.EncryptionKeyLen));
}

void WriteUserAuth(const RegistryKey& key, const UserAuth* user, const InterimUIFields* middleServer) {
    const bool userWritten = WriteRecord(key, kUserAuthValue, user);
    const bool middleServerWritten = WriteRecord(key, kUserAuthMiddleServerValue, middleServer);
    key.Write(kUserAuthSetValue, StoredValue::Dword(userWritten || middleServerWritten));
}

void WriteUserSettingInfo(const RegistryKey& key, const UserSettingInfo* info) {
    key.Write(kUserSettingSetValue, StoredValue::Dword(WriteRecord(key, kUserSettingInfoValue, info)));
}

void WriteCreatedForm(const RegistryKey& key, const std::wstring& path, const std::wstring& name) {
    key.Write(kCreateFormPathValue, StoredValue::Text(path));
    key.Write(kCreateFormNameValue, StoredValue::Text(name));
}

bool ReadOptionIdList(const RegistryKey& key, DevOption& options) {
    const auto list = key.Read(kOptionIdListValue).AsPadded<OptionIdList>();
    if (!list) return false;
    options.OptionCount = std::min<size_t>(list->count, kMaxDeviceOptions);
    std::copy_n(list->indexes, options.OptionCount, options.OptionIndex);
    return true;
}

bool ReadUserEncryptionKey(const RegistryKey& key, DevOption& options) {
    const auto userDefined = key.Read(kEncryptionKeyChkValue).AsDword();
    const auto length = key.Read(kEncryptionKeyLenValue).AsDword();
    std::array<uint8_t, sizeof options.EncryptionKeyData> data;
    if (!userDefined || !length || !ReadRecord(key, kEncryptionKeyDataValue, data)) return false;
    options.EncryptionKey = static_cast<int16_t>(*userDefined);
    // The length is stored sign-extended: -1, for no key of the user's, stays below 1.
    options.EncryptionKeyLen =
        static_cast<int16_t>(std::clamp<int32_t>(static_cast<int32_t>(*length), -1, std::ssize(data)));
    std::ranges::copy(data, options.EncryptionKeyData);
    return true;
}

bool ReadUserAuth(const RegistryKey& key, UserAuth& user, InterimUIFields& middleServer) {
    if (!IsSet(key, kUserAuthSetValue)) return false;
    const bool userRead = ReadRecord(key, kUserAuthValue, user);
    return ReadRecord(key, kUserAuthMiddleServerValue, middleServer) || userRead;
}

bool ReadUserSettingInfo(const RegistryKey& key, UserSettingInfo& info) {
    return IsSet(key, kUserSettingSetValue) && ReadRecord(key, kUserSettingInfoValue, info);
}

}  // namespace orbelis
