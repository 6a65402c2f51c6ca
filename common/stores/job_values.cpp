#include "common/stores/job_values.h"

#include <algorithm>

#include "common/stores/protected_value.h"

namespace orbelis {
namespace {

template <class Record>
bool WriteRecord(const RegistryKey& key, const wchar_t* name, const Record* record) {
    return record && WriteProtectedValue(key, name, BytesOfRecord(*record));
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

}  // namespace orbelis
