#include "platform/registry.h"

namespace orbelis {

RegistryKey RegistryKey::Open(HKEY parent, const std::wstring& path, REGSAM access) {
    RegistryKey key;
    SetLastError(RegOpenKeyExW(parent, path.c_str(), 0, access, key.key_.Put()));
    return key;
}

RegistryKey RegistryKey::Create(HKEY parent, const std::wstring& path, REGSAM access) {
    RegistryKey key;
    SetLastError(RegCreateKeyExW(parent, path.c_str(), 0, nullptr, 0, access, nullptr, key.key_.Put(), nullptr));
    return key;
}

RegistryKey RegistryKey::CurrentUser(REGSAM access) {
    RegistryKey key;
    SetLastError(RegOpenCurrentUser(access, key.key_.Put()));
    return key;
}

StoredValue RegistryKey::Read(const std::wstring& name) const {
    if (!key_) return {};
    return QueryStoredValue([&](DWORD* type, BYTE* buffer, DWORD size, DWORD* needed) {
        *needed = size;
        return RegQueryValueExW(Get(), name.c_str(), nullptr, type, buffer, needed);
    });
}

bool RegistryKey::Write(const std::wstring& name, const StoredValue& value) const {
    return SucceededWith(RegSetValueExW(Get(), name.c_str(), 0, value.type, value.bytes.data(), value.bytes.size()));
}

bool RegistryKey::DeleteValue(const std::wstring& name) const {
    return SucceededWith(RegDeleteValueW(Get(), name.c_str()));
}

std::vector<std::wstring> RegistryKey::SubkeyNames() const {
    constexpr DWORD kLongestKeyName = 255;
    std::vector<std::wstring> names;
    wchar_t name[kLongestKeyName + 1];
    while (RegEnumKeyW(Get(), names.size(), name, std::size(name)) == ERROR_SUCCESS) names.emplace_back(name);
    return names;
}

bool RegistryKey::DeleteSubkey(const std::wstring& path) const {
    // An empty path would mean all the content of this key.
    return SucceededWith(path.empty() ? ERROR_INVALID_PARAMETER : RegDeleteTreeW(Get(), path.c_str()));
}

}  // namespace orbelis
