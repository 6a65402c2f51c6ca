#include "common/device/single_sign_on.h"

#include <wincrypt.h>

#include <algorithm>

#include "base/encoding.h"
#include "platform/module.h"

namespace orbelis {
namespace {

constexpr ULONG kContextRequest = ISC_REQ_MUTUAL_AUTH | ISC_REQ_REPLAY_DETECT | ISC_REQ_SEQUENCE_DETECT |
                                  ISC_REQ_CONFIDENTIALITY | ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_INTEGRITY;
static_assert(kContextRequest == 0x1011E);
constexpr size_t kMaxServerToken = 20000;
constexpr size_t kMaxPrincipal = 780;

bool Succeeded(SECURITY_STATUS status) {
    return status == SEC_E_OK || status == SEC_I_CONTINUE_NEEDED;
}

// The one token that the provider allocated, freed when it goes.
struct OutputToken {
    const SecurityProvider& provider;
    SecBuffer buffer{0, SECBUFFER_TOKEN, nullptr};
    SecBufferDesc description{SECBUFFER_VERSION, 1, &buffer};
    ~OutputToken() {
        if (buffer.pvBuffer) provider.functions->FreeContextBuffer(buffer.pvBuffer);
    }
};

class Crypt32 {
public:
    Crypt32() : module_(LoadLibraryW(L"Crypt32.dll")) {}
    Crypt32(const Crypt32&) = delete;
    Crypt32& operator=(const Crypt32&) = delete;
    ~Crypt32() {
        if (module_) FreeLibrary(module_);
    }
    template <class Function>
    Function* Find(const char* name) const {
        return FindExport<Function>(module_, name);
    }

private:
    HMODULE module_;
};

}  // namespace

SecurityLibrary::SecurityLibrary() : module_(LoadLibraryW(L"Secur32.dll")) {
    if (!module_) return;
    const auto init = FindExport<PSecurityFunctionTableW SEC_ENTRY()>(module_, "InitSecurityInterfaceW");
    provider_.functions = init ? init() : nullptr;
    provider_.getUserNameEx =
        FindExport<std::remove_pointer_t<decltype(provider_.getUserNameEx)>>(module_, "GetUserNameExW");
}

SecurityLibrary::~SecurityLibrary() {
    if (module_) FreeLibrary(module_);
}

std::wstring BuildServicePrincipalName(const SecurityProvider& provider, std::string_view service,
                                       std::string_view host) {
    wchar_t domain[261] = {};
    ULONG size = 260;
    std::string principal = std::string(service) + "/" + std::string(host);
    if (provider.getUserNameEx && provider.getUserNameEx(NameDnsDomain, domain, &size)) {
        std::string name = ToAnsi(std::wstring_view(domain, std::min<size_t>(size, 260)));
        name = name.substr(0, name.find('\\'));
        principal += "@" + name;
    }
    return FromAnsi(principal.substr(0, kMaxPrincipal));
}

KerberosExchange::~KerberosExchange() {
    if (haveContext_) provider_.functions->DeleteSecurityContext(&context_);
    if (haveCredentials_) provider_.functions->FreeCredentialsHandle(&credentials_);
    SecureZeroMemory(mic_.data(), mic_.size());
}

bool KerberosExchange::BuildToken(std::string_view service, std::string_view host) {
    if (!provider_.Usable()) return false;
    TimeStamp expiry{};
    wchar_t package[] = L"Kerberos";
    if (provider_.functions->AcquireCredentialsHandleW(nullptr, package, SECPKG_CRED_OUTBOUND, nullptr, nullptr,
                                                       nullptr, nullptr, &credentials_, &expiry) != SEC_E_OK)
        return false;
    haveCredentials_ = true;
    std::wstring principal = BuildServicePrincipalName(provider_, service, host);
    OutputToken output{provider_};
    ULONG attributes = 0;
    const SECURITY_STATUS status = provider_.functions->InitializeSecurityContextW(
        &credentials_, nullptr, principal.data(), kContextRequest, 0, SECURITY_NATIVE_DREP, nullptr, 0, &context_,
        &output.description, &attributes, &expiry);
    if (!Succeeded(status)) return false;
    haveContext_ = true;
    if (!output.buffer.pvBuffer || output.buffer.cbBuffer > kMaxSingleSignOnToken) return false;
    const auto* token = static_cast<const uint8_t*>(output.buffer.pvBuffer);
    clientToken_.assign(token, token + output.buffer.cbBuffer);
    return true;
}

bool KerberosExchange::Complete(std::string_view service, std::string_view host, std::string_view serverToken,
                                std::string_view serverMessage) {
    if (!haveContext_) return false;
    std::optional<Bytes> token = DecodeBase64(serverToken, kMaxServerToken);
    std::optional<Bytes> message = DecodeBase64(serverMessage, kMaxSingleSignOnToken);
    if (!token || !message) return false;
    std::wstring principal = BuildServicePrincipalName(provider_, service, host);
    SecBuffer input{static_cast<ULONG>(token->size()), SECBUFFER_TOKEN, token->data()};
    SecBufferDesc inputDescription{SECBUFFER_VERSION, 1, &input};
    OutputToken output{provider_};
    ULONG attributes = 0;
    TimeStamp expiry{};
    if (!Succeeded(provider_.functions->InitializeSecurityContextW(
            &credentials_, &context_, principal.data(), kContextRequest, 0, SECURITY_NATIVE_DREP, &inputDescription, 0,
            &context_, &output.description, &attributes, &expiry)))
        return false;

    SecBuffer sealed[2] = {{static_cast<ULONG>(message->size()), SECBUFFER_STREAM, message->data()},
                           {0, SECBUFFER_DATA, nullptr}};
    SecBufferDesc sealedDescription{SECBUFFER_VERSION, 2, sealed};
    ULONG quality = 0;
    if (provider_.functions->DecryptMessage(&context_, &sealedDescription, 0, &quality) != SEC_E_OK) return false;
    const auto* plain = static_cast<const uint8_t*>(sealed[1].pvBuffer);
    if (!plain || sealed[1].cbBuffer > kMaxSingleSignOnToken) return false;
    Bytes decrypted(plain, plain + sealed[1].cbBuffer);

    mic_.assign(kMicTokenSize, 0);
    SecBuffer signing[2] = {{static_cast<ULONG>(decrypted.size()), SECBUFFER_DATA, decrypted.data()},
                            {static_cast<ULONG>(mic_.size()), SECBUFFER_TOKEN, mic_.data()}};
    SecBufferDesc signingDescription{SECBUFFER_VERSION, 2, signing};
    const bool signedMessage = provider_.functions->MakeSignature(&context_, 0, &signingDescription, 0) == SEC_E_OK;
    SecureZeroMemory(decrypted.data(), decrypted.size());
    const bool deleted = provider_.functions->DeleteSecurityContext(&context_) == SEC_E_OK;
    haveContext_ = false;
    if (!signedMessage || !deleted) mic_.clear();
    return signedMessage && deleted;
}

std::optional<std::string> EncodeBase64(ByteView bytes, size_t capacity) {
    const Crypt32 crypt32;
    const auto encode = crypt32.Find<decltype(CryptBinaryToStringA)>("CryptBinaryToStringA");
    if (!encode || bytes.empty()) return std::nullopt;
    DWORD size = 0;
    if (!encode(bytes.data(), static_cast<DWORD>(bytes.size()), CRYPT_STRING_BASE64, nullptr, &size))
        return std::nullopt;
    std::string text(size, '\0');
    if (!encode(bytes.data(), static_cast<DWORD>(bytes.size()), CRYPT_STRING_BASE64, text.data(), &size))
        return std::nullopt;
    text.resize(strnlen(text.c_str(), text.size()));
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    if (text.empty() || text.size() > capacity) return std::nullopt;
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text, size_t capacity) {
    const Crypt32 crypt32;
    const auto decode = crypt32.Find<decltype(CryptStringToBinaryA)>("CryptStringToBinaryA");
    if (!decode) return std::nullopt;
    // In lines of 64 characters, as the encoder writes them.
    std::string lines;
    for (size_t at = 0; at < text.size(); at += 64) lines.append(text.substr(at, 64)).append("\r\n");
    DWORD size = 0;
    if (!decode(lines.c_str(), static_cast<DWORD>(lines.size()), CRYPT_STRING_BASE64, nullptr, &size, nullptr, nullptr))
        return std::nullopt;
    Bytes bytes(size);
    if (!decode(lines.c_str(), static_cast<DWORD>(lines.size()), CRYPT_STRING_BASE64, bytes.data(), &size, nullptr,
                nullptr))
        return std::nullopt;
    bytes.resize(std::min<size_t>(size, capacity));
    return bytes;
}

}  // namespace orbelis
