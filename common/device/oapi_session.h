// One conversation with a device's web interface: created, given its API version, configured, opened for access,
// perhaps logged in, used for one or a few calls and closed. It keeps the answers of the configuration check and the
// capability query, and the last result and error text, for the caller to judge; nothing is shown here.
//
// Each wrapper answers 1 when the device answered 0, else 0 with the result in `lastResult` and the error text in
// `errorText`: the device's detail for result 4, "" for any other. The text belongs to the web-interface library and
// is valid until the access ends.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/owner.h"
#include "common/exports/open_api.h"

namespace orbelis {

/// The port and the secure-connection flag that a failed configuration check leaves.
inline constexpr WORD kDefaultOpenApiPort = 50001;

/// In natural alignment: a print-start check hands it to the next one through the OAPICom record's pointer.
struct OAPISession {
    HMODULE module = nullptr;  ///< of the web-interface library when the session was made
    uint32_t loggedIn = 0;
    DWORD access = 0;
    OAPIConfiguration configuration{};
    OAPIAuthCapability capability{};
    WORD port = 0;
    BYTE ssl = 0;
    int32_t lastResult = 0;
    const char* errorText = "";
    char address[260]{};
    double apiVersion = 0;
    char realm[64]{};
    char singleSignOnHost[256]{};
};
static_assert(sizeof(OAPISession) == 1768 && offsetof(OAPISession, apiVersion) == 1440);

/// Null when the web-interface library is not bound.
OAPISession* CreateOAPISession();
/// Logs out and ends the access as needed; null is nothing.
void CloseOAPISession(OAPISession* session);

/// The owner of a session: every session that a check opens is held by one, and closed when it goes.
using UniqueSession = Owner<OAPISession*, CloseOAPISession>;

/// 1 when the check succeeded and the device's state byte is 0. Its port and flag are kept either way; a failed
/// check leaves the defaults.
int RunOAPIConfigurationCheck(OAPISession& session, const char* address, WORD defaultPort, BYTE defaultSsl);
/// The configuration's port, secure flag, realm and sign-on host into the session's own fields; the texts cut to
/// leave room for their terminator.
void TakeConfiguration(OAPISession& session);
/// The configuration check of a device without a session, for a caller that keeps the answer itself.
bool AskOAPIConfiguration(double apiVersion, const char* address, OAPIConfiguration& configuration);

/// The access to the device at the session's address and port, once; 1 when the session has it.
int SessionAccessInit(OAPISession& session);
/// The device's authentication capability into the session.
int SessionGetAuthCapability(OAPISession& session);

struct LoginTexts {
    const char* user = "";
    const char* password = "";
    const char* department = "";
    const char* departmentPassword = "";
};

/// Sends no login record only for a public user, on a device that allows them, without a flag.
int SessionLogin(OAPISession& session, bool publicUser, uint32_t mode, const LoginTexts& texts, uint16_t value,
                 const void* interimUI, const OAPIParamList* parameters, void* flag, const void* singleSignOn);
int SessionLoginPublic(OAPISession& session, const char* department, const char* departmentPassword, uint16_t value,
                       void* flag, const void* singleSignOn);
void SessionLogout(OAPISession& session);

/// Whether the device's last error said that a general password, such as the driver user's, was wrong.
bool IsPasswordMismatch(const OAPISession& session);

/// The numbers of kAuthMethodNames and kAccountTrackNames: from 1, and 0 for any other text.
uint16_t GetSessionAuthMethod(const OAPISession& session);
uint16_t GetSessionAccountTrackMode(const OAPISession& session);

/// The sizes of the file lists.
inline constexpr size_t kTintBlockListSize = 388;
inline constexpr size_t kIccProfileListSize = 5364;
inline constexpr size_t kOverlayListSize = 18404;

int SessionGetTintBlockList(OAPISession& session, void* out);
int SessionGetIccProfileList(OAPISession& session, void* out);
int SessionGetOverlayList(OAPISession& session, void* out);
int SessionGetHeaderFooter(OAPISession& session, void* out);
int SessionGetEncryptionSetting(OAPISession& session, void* out);
int SessionGetTintBlockListForDriver(OAPISession& session, const char* user, void* out);
int SessionGetIccProfileListForDriver(OAPISession& session, const char* user, void* out);
int SessionGetOverlayListForDriver(OAPISession& session, const char* user, void* out);
int SessionGetHeaderFooterForDriver(OAPISession& session, const char* user, void* out);
int SessionGetEncryptionSettingForDriver(OAPISession& session, const char* user, void* out);
int SessionGetSingleSignOnInfo(OAPISession& session, const char* realm, const void* token, void* out);
int SessionGetUserBoxList(OAPISession& session, const void* request, void* out);
/// With the device's code of the UI language `languageTag`.
int OAPISessionGetMiddleServerSetting(OAPISession& session, std::wstring_view languageTag, void* out);

int WarmUpOpenApi();
/// Asks the device at `address` to leave its sleep; needs no session.
int WakeUpDeviceOpenApi(const char* address);

/// The device's code for a UI language tag, at most size - 1 characters; nothing for no buffer or size 0.
void GetOAPILanguageCode(std::wstring_view languageTag, char* buffer, size_t size);

}  // namespace orbelis
