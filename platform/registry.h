// An open registry key. A key that could not be opened tests false, has no values and refuses every write, so a reader
// needs no test of its own:
//
//   const DWORD count = RegistryKey::Open(HKEY_CURRENT_USER, path).Read(L"FormCount").AsDword().value_or(0);
//
// A failure leaves its cause in the thread's last error.
#pragma once

#include <string>
#include <vector>

#include "base/owner.h"
#include "platform/stored_value.h"

namespace orbelis {

class RegistryKey {
public:
    RegistryKey() = default;
    explicit RegistryKey(UniqueKey key) : key_(std::move(key)) {}

    static RegistryKey Open(HKEY parent, const std::wstring& path, REGSAM access = KEY_READ);
    static RegistryKey Create(HKEY parent, const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE);

    /// The hive of the user whom the thread impersonates. HKEY_CURRENT_USER is always that of the process.
    static RegistryKey CurrentUser(REGSAM access = KEY_READ | KEY_WRITE);

    explicit operator bool() const { return static_cast<bool>(key_); }
    HKEY Get() const { return key_.Get(); }

    StoredValue Read(const std::wstring& name) const;
    bool Write(const std::wstring& name, const StoredValue& value) const;
    bool DeleteValue(const std::wstring& name) const;

    std::vector<std::wstring> SubkeyNames() const;

    /// With all that lies under it.
    bool DeleteSubkey(const std::wstring& path) const;

private:
    UniqueKey key_;
};

}  // namespace orbelis
