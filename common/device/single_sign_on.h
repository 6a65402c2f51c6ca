// The Kerberos exchange through which a device that authenticates against a directory accepts a Windows user without
// a password: a service ticket for the device, handed over as base64 text; the device's answer completes the context,
// and a message-integrity token of its decrypted message is what later jobs present.
//
// The security functions come from "Secur32.dll" (SecurityLibrary), or from a table that the caller provides; base64
// goes through "Crypt32.dll". Every buffer that the provider allocates is freed here.
#pragma once

#define SECURITY_WIN32
#include <windows.h>
#include <security.h>
#include <sspi.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace orbelis {

inline constexpr size_t kMaxSingleSignOnToken = 24000;
inline constexpr size_t kMicTokenSize = 37;

struct SecurityProvider {
    const SecurityFunctionTableW* functions = nullptr;
    BOOLEAN(SEC_ENTRY* getUserNameEx)(EXTENDED_NAME_FORMAT, LPWSTR, PULONG) = nullptr;

    bool Usable() const { return functions && getUserNameEx; }
};

/// The system's provider, loaded by name; not usable when the library or an entry point is missing.
class SecurityLibrary {
public:
    SecurityLibrary();
    SecurityLibrary(const SecurityLibrary&) = delete;
    SecurityLibrary& operator=(const SecurityLibrary&) = delete;
    ~SecurityLibrary();

    const SecurityProvider& Provider() const { return provider_; }

private:
    HMODULE module_ = nullptr;
    SecurityProvider provider_;
};

/// "SERVICE/HOST@DOMAIN" with the user's DNS domain, or "SERVICE/HOST" for a user outside a domain.
std::wstring BuildServicePrincipalName(const SecurityProvider& provider, std::string_view service,
                                       std::string_view host);

/// One exchange; it deletes its context and credentials when it ends.
class KerberosExchange {
public:
    explicit KerberosExchange(const SecurityProvider& provider) : provider_(provider) {}
    KerberosExchange(const KerberosExchange&) = delete;
    KerberosExchange& operator=(const KerberosExchange&) = delete;
    ~KerberosExchange();

    /// The client's first token for the service at `host`; false when none can be built or it is too long.
    bool BuildToken(std::string_view service, std::string_view host);
    const Bytes& ClientToken() const { return clientToken_; }

    /// Takes the device's token and message (both base64) and signs the decrypted message.
    bool Complete(std::string_view service, std::string_view host, std::string_view serverToken,
                  std::string_view serverMessage);
    const Bytes& MicToken() const { return mic_; }

private:
    const SecurityProvider& provider_;
    CredHandle credentials_{};
    CtxtHandle context_{};
    bool haveCredentials_ = false;
    bool haveContext_ = false;
    Bytes clientToken_;
    Bytes mic_;
};

/// One line of base64, without line breaks; nothing when Crypt32 cannot encode it or the text would not fit in
/// `capacity` characters.
std::optional<std::string> EncodeBase64(ByteView bytes, size_t capacity);
/// At most `capacity` bytes; nothing when Crypt32 cannot decode the text.
std::optional<Bytes> DecodeBase64(std::string_view text, size_t capacity);

}  // namespace orbelis
