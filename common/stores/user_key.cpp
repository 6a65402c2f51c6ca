#include "common/stores/user_key.h"

#include "base/format.h"
#include "common/model/model_context.h"
#include "platform/security.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr size_t kMaxPathLength = 519;

RegistryKey OpenKey(HKEY root, KeyMode mode, const std::wstring& path) {
    if (mode == KeyMode::Create) return RegistryKey::Create(root, path);
    return RegistryKey::Open(root, path, mode == KeyMode::Read ? KEY_READ : KEY_READ | KEY_WRITE);
}

RegistryKey OpenInHiveOf(const std::wstring& sid, KeyMode mode, const std::wstring& path) {
    return OpenKey(HKEY_USERS, mode, path.empty() ? sid : sid + L'\\' + path);
}

}  // namespace

// The user whose settings these are is the one that the thread impersonates, when it does: a spooler-side caller that
// impersonates the printing user has the hive of its own account as HKEY_CURRENT_USER, and would otherwise read and
// write another user's settings.
RegistryKey OpenUserRegistryKey(KeyMode mode, const std::wstring& path) {
    const auto sid = ImpersonatedUserSid();
    return sid ? OpenInHiveOf(*sid, mode, path) : OpenKey(HKEY_CURRENT_USER, mode, path);
}

RegistryKey OpenAccountRegistryKey(const Account& account, KeyMode mode, const std::wstring& path) {
    if (account.name.empty() || account.system.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return {};
    }
    for (const std::wstring& name : {account.name, account.system + L'\\' + account.name}) {
        const auto sid = AccountSid(account.system, name);
        if (RegistryKey key = sid ? OpenInHiveOf(*sid, mode, path) : RegistryKey()) return key;
    }
    return {};
}

UserKeyPath::UserKeyPath(HANDLE printer) : UserKeyPath(DriverNameOf(printer), PrinterNameOf(printer)) {}

UserKeyPath::UserKeyPath(std::wstring_view driverName, std::wstring_view printerName) {
    while (printerName.starts_with(L'\\')) printerName.remove_prefix(1);
    // Without either name, the path would be one that all printers share.
    if (driverName.empty() || printerName.empty()) return;
    path_ = Format(L"Software\\%s\\%s\\%s", CurrentModel().szMakerName, driverName, printerName);
}

RegistryKey UserKeyPath::Open(KeyMode mode, std::wstring_view subkey) const {
    const auto path = Below(subkey);
    return path ? OpenUserRegistryKey(mode, *path) : RegistryKey();
}

RegistryKey UserKeyPath::OpenFor(const Account& account, KeyMode mode, std::wstring_view subkey) const {
    const auto path = Below(subkey);
    return path ? OpenAccountRegistryKey(account, mode, *path) : RegistryKey();
}

RegistryKey UserKeyPath::OpenAs(const Account* account, KeyMode mode, std::wstring_view subkey) const {
    const bool named = account && !account->name.empty() && !account->system.empty();
    return named ? OpenFor(*account, mode, subkey) : Open(mode, subkey);
}

// A path that was cut could name another printer's key.
std::optional<std::wstring> UserKeyPath::Below(std::wstring_view subkey) const {
    if (path_.empty()) return std::nullopt;
    std::wstring path = subkey.empty() ? path_ : Format(L"%s\\%s", path_, subkey);
    if (path.size() <= kMaxPathLength) return path;
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return std::nullopt;
}

}  // namespace orbelis
