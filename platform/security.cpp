#include "platform/security.h"

#include <windows.h>
#include <lmcons.h>
#include <sddl.h>
#include <wincrypt.h>

#include <cwchar>

#include "base/owner.h"
#include "platform/sized_query.h"

namespace orbelis {
namespace {

UniqueHandle ThreadToken() {
    UniqueHandle token;
    OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, token.Put());
    return token;
}

// The system's converter fails when it runs out of memory; the user's hive is still the one of the SID.
std::optional<std::wstring> SidToString(PSID sid) {
    UniqueLocal<wchar_t> text;
    if (ConvertSidToStringSidW(sid, text.Put())) return text.Get();
    return IsValidSid(sid) ? std::optional(FormatSidText(sid)) : std::nullopt;
}

DATA_BLOB AsBlob(ByteView bytes) {
    return {static_cast<DWORD>(bytes.size()), const_cast<BYTE*>(bytes.data())};
}

Bytes TakeBlob(const DATA_BLOB& blob) {
    const UniqueLocal<BYTE> owner(blob.pbData);
    const ScopeExit wipe([&] { SecureZeroMemory(blob.pbData, blob.cbData); });
    return {blob.pbData, blob.pbData + blob.cbData};
}

}  // namespace

std::wstring FormatSidText(PSID sid) {
    const SID_IDENTIFIER_AUTHORITY& authority = *GetSidIdentifierAuthority(sid);
    const BYTE* value = authority.Value;
    wchar_t part[32];
    std::wstring text = L"S-1-";
    if (value[0] == 0 && value[1] == 0) {
        swprintf(part, std::size(part), L"%lu",
                 static_cast<unsigned long>(value[2]) << 24 | value[3] << 16 | value[4] << 8 | value[5]);
    } else {
        swprintf(part, std::size(part), L"0x%02hx%02hx%02hx%02hx%02hx%02hx", value[0], value[1], value[2], value[3],
                 value[4], value[5]);
    }
    text += part;
    for (BYTE i = 0; i < *GetSidSubAuthorityCount(sid); ++i) {
        swprintf(part, std::size(part), L"-%lu", static_cast<unsigned long>(*GetSidSubAuthority(sid, i)));
        text += part;
    }
    return text;
}

std::optional<std::wstring> ImpersonatedUserSid() {
    const UniqueHandle token = ThreadToken();
    if (!token) return std::nullopt;
    const auto user = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetTokenInformation(token.Get(), TokenUser, buffer, size, needed);
    });
    return user ? SidToString(reinterpret_cast<const TOKEN_USER*>(user->data())->User.Sid) : std::nullopt;
}

std::optional<std::wstring> AccountSid(const std::wstring& system, const std::wstring& account) {
    alignas(SID) BYTE sid[SECURITY_MAX_SID_SIZE];
    wchar_t domain[MAX_PATH];
    DWORD sidSize = sizeof sid;
    DWORD domainLength = std::size(domain);
    SID_NAME_USE use;
    if (!LookupAccountNameW(system.c_str(), account.c_str(), sid, &sidSize, domain, &domainLength, &use))
        return std::nullopt;
    return SidToString(sid);
}

std::wstring LogonUserName() {
    wchar_t name[UNLEN + 1];
    DWORD length = std::size(name);
    return GetUserNameW(name, &length) ? name : L"";
}

bool IsAppContainerToken() {
    // Systems before Windows 8 refuse the question, which answers it.
    constexpr auto kTokenIsAppContainer = static_cast<TOKEN_INFORMATION_CLASS>(29);
    UniqueHandle token = ThreadToken();
    if (!token) OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put());
    DWORD contained = 0;
    DWORD size = 0;
    return GetTokenInformation(token.Get(), kTokenIsAppContainer, &contained, sizeof contained, &size) &&
           contained != 0;
}

std::optional<Bytes> ProtectForUser(ByteView plain) {
    DATA_BLOB in = AsBlob(plain);
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
    return TakeBlob(out);
}

std::optional<Bytes> UnprotectForUser(ByteView blob) {
    DATA_BLOB in = AsBlob(blob);
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return TakeBlob(out);
}

}  // namespace orbelis
