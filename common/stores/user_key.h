// Where a user's values for a printer are kept: "Software\VENDOR\DRIVER\PRINTER" in the hive of the calling thread's
// user, who is the impersonated one when there is any. The vendor is that of the thread's current model. A printer
// connection is one level deeper, under its server's name. A key that cannot be opened tests false.
#pragma once

#include <string>
#include <string_view>

#include "platform/registry.h"

namespace orbelis {

enum class KeyMode {
    Read,    // an existing key
    Change,  // an existing key
    Create,
};

/// Someone else, whose hive is loaded.
struct Account {
    std::wstring name;
    std::wstring system;
};

RegistryKey OpenUserRegistryKey(KeyMode mode, const std::wstring& path);
RegistryKey OpenAccountRegistryKey(const Account& account, KeyMode mode, const std::wstring& path);

/// The printer's key, or one below it, ready to be opened many times without asking the spooler again.
class UserKeyPath {
public:
    explicit UserKeyPath(HANDLE printer);
    UserKeyPath(std::wstring_view driverName, std::wstring_view printerName);

    RegistryKey Open(KeyMode mode, std::wstring_view subkey = {}) const;
    RegistryKey OpenFor(const Account& account, KeyMode mode, std::wstring_view subkey = {}) const;
    /// In the hive of `account` when it names both the account and its system; an account named in part, or none,
    /// is the calling user.
    RegistryKey OpenAs(const Account* account, KeyMode mode, std::wstring_view subkey = {}) const;

private:
    std::optional<std::wstring> Below(std::wstring_view subkey) const;

    std::wstring path_;
};

inline RegistryKey OpenPrinterUserKey(HANDLE printer, KeyMode mode, std::wstring_view subkey = {}) {
    return UserKeyPath(printer).Open(mode, subkey);
}

}  // namespace orbelis
