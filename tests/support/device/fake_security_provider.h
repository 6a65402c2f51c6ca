// A security provider for the single sign-on of the tests, and what a device answers it. Name "device_support".
#pragma once

#define SECURITY_WIN32
#include <windows.h>
#include <security.h>
#include <sspi.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/device/single_sign_on.h"
#include "common/exports/open_api.h"

namespace orbelis::test {

// A provider that always succeeds: its token is "client-token", decrypting keeps the message, and the signature is 37
// bytes of 'M'.
struct FakeProvider {
    // Static, because the function table holds plain function pointers that carry no object. Both
    // values therefore outlast a test: `principal` keeps the name last given to Initialize, and
    // `knowsDomain` stays false until a test sets it back.
    static inline std::wstring principal;
    static inline bool knowsDomain = true;

    static SECURITY_STATUS SEC_ENTRY Acquire(SEC_WCHAR*, SEC_WCHAR*, ULONG, void*, void*, SEC_GET_KEY_FN, void*,
                                             PCredHandle, PTimeStamp) {
        return SEC_E_OK;
    }
    static SECURITY_STATUS SEC_ENTRY Initialize(PCredHandle, PCtxtHandle, SEC_WCHAR* name, ULONG, ULONG, ULONG,
                                                PSecBufferDesc input, ULONG, PCtxtHandle, PSecBufferDesc output, PULONG,
                                                PTimeStamp) {
        principal = name;
        static const char kToken[] = "client-token";
        // Twelve bytes, without the terminating zero. The caller owns them and must give them back
        // through Free, which matches this malloc.
        void* buffer = std::malloc(sizeof kToken - 1);
        std::memcpy(buffer, kToken, sizeof kToken - 1);
        output->pBuffers[0].pvBuffer = buffer;
        output->pBuffers[0].cbBuffer = sizeof kToken - 1;
        // A call without input opens the exchange and asks for another round; a call that brings
        // the device's token completes it. The content of that token is not looked at.
        return input ? SEC_E_OK : SEC_I_CONTINUE_NEEDED;
    }
    static SECURITY_STATUS SEC_ENTRY Free(void* buffer) {
        std::free(buffer);
        return SEC_E_OK;
    }
    static SECURITY_STATUS SEC_ENTRY Decrypt(PCtxtHandle, PSecBufferDesc message, ULONG, PULONG) {
        // Nothing is copied: the second buffer is pointed at the memory of the first, so the
        // result lives only as long as the caller's message.
        message->pBuffers[1].pvBuffer = message->pBuffers[0].pvBuffer;
        message->pBuffers[1].cbBuffer = message->pBuffers[0].cbBuffer;
        return SEC_E_OK;
    }
    static SECURITY_STATUS SEC_ENTRY Sign(PCtxtHandle, ULONG, PSecBufferDesc message, ULONG) {
        // The caller decides the length of the signature through the size of its second buffer,
        // which must already have memory behind it.
        std::memset(message->pBuffers[1].pvBuffer, 'M', message->pBuffers[1].cbBuffer);
        return SEC_E_OK;
    }
    static SECURITY_STATUS SEC_ENTRY Done(PCtxtHandle) { return SEC_E_OK; }
    static SECURITY_STATUS SEC_ENTRY Release(PCredHandle) { return SEC_E_OK; }
    static BOOLEAN SEC_ENTRY UserName(EXTENDED_NAME_FORMAT, LPWSTR name, PULONG size) {
        if (!knowsDomain) return FALSE;
        // The caller's buffer needs room for 20 characters, while the size reported back is 19,
        // without the zero.
        constexpr wchar_t kDomain[] = L"CORP.EXAMPLE\\jurgen";
        wcscpy(name, kDomain);
        *size = static_cast<ULONG>(wcslen(kDomain));
        return TRUE;
    }

    static SecurityProvider Get() {
        // Built once, on the first call, and kept until the program ends, so the pointer handed
        // out stays valid. Entries not set here are null, so code under test can call only these
        // seven.
        static SecurityFunctionTableW table = [] {
            SecurityFunctionTableW functions{};
            functions.AcquireCredentialsHandleW = Acquire;
            functions.InitializeSecurityContextW = Initialize;
            functions.FreeContextBuffer = Free;
            functions.DecryptMessage = Decrypt;
            functions.MakeSignature = Sign;
            functions.DeleteSecurityContext = Done;
            functions.FreeCredentialsHandle = Release;
            return functions;
        }();
        return {&table, UserName};
    }
};

/// What the device answers to the provider's token: context 0x12345, its token "server" and its message "hello".
inline Bytes SingleSignOnAnswer() {
    Bytes answer(kSingleSignOnInfoSize);
    const uint32_t id = 0x12345;
    // The id takes the first four bytes, the token's field of kMaxSingleSignOnToken bytes follows,
    // and the message comes after that. Both texts are Base64: six bytes give eight characters,
    // and five give eight with one "=" as padding.
    std::memcpy(answer.data(), &id, sizeof id);
    std::memcpy(answer.data() + 4, "c2VydmVy", 8);                          // "server"
    std::memcpy(answer.data() + 4 + kMaxSingleSignOnToken, "aGVsbG8=", 8);  // "hello"
    return answer;
}

}  // namespace orbelis::test
