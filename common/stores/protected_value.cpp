#include "common/stores/protected_value.h"

#include "platform/security.h"

namespace orbelis {

bool WriteProtectedValue(const RegistryKey& key, const std::wstring& name, ByteView plain) {
    const auto blob = plain.empty() ? Bytes() : ProtectForUser(plain);
    return blob && key.Write(name, StoredValue::Binary(*blob));
}

StoredValue ReadProtectedValue(const RegistryKey& key, const std::wstring& name, Unprotected unprotected) {
    StoredValue value = key.Read(name);
    if (auto plain = value.bytes.empty() ? std::nullopt : UnprotectForUser(value.bytes)) {
        value.bytes = std::move(*plain);
    } else if (unprotected == Unprotected::Missing) {
        value.bytes.clear();
    }
    return value;
}

}  // namespace orbelis
