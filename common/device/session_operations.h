// The session operations that every device check is made of: a session configured from the conversation's OAPICom
// record when an earlier call of the same job has asked the device already, access, the authentication capability
// through the same cache, and the data calls for the driver's own user. Each answers 0 (or null) on failure and
// leaves the device's result and error text in the session.
#pragma once

#include <windows.h>

#include "common/device/oapi_com.h"
#include "common/device/oapi_session.h"

namespace orbelis {

/// Empty when the web-interface library is not bound or the device cannot be configured.
UniqueSession OpenOAPISession(double apiVersion, OAPICom* com, const char* address);
/// From the record's cache, else by asking the device, whose answer the record then caches.
int ConfigureOAPISession(OAPICom* com, OAPISession& session, const char* address);

/// 1 when the session has an access handle.
int OAPISessionAccessInit(OAPISession* session);
/// 1 when the session holds the capability: the record's cached one, else the device's, which it then caches.
int OAPISessionGetAuthCapability(OAPICom* com, OAPISession& session);

/// Access, then one call for the driver's user `user` (its access text). 1 only when both succeed.
template <int (*Call)(OAPISession&, const char*, void*)>
int AccessThen(OAPISession& session, const char* user, void* out) {
    return OAPISessionAccessInit(&session) && Call(session, user, out);
}
inline constexpr auto OAPISessionGetEncryptionSetting = AccessThen<SessionGetEncryptionSettingForDriver>;
inline constexpr auto OAPISessionGetHeaderFooterForDriver = AccessThen<SessionGetHeaderFooterForDriver>;
inline constexpr auto OAPISessionGetOverlayListForDriver = AccessThen<SessionGetOverlayListForDriver>;
inline constexpr auto OAPISessionGetTintBlockForDriver = AccessThen<SessionGetTintBlockListForDriver>;
inline constexpr auto OAPISessionGetIccProfileForDriver = AccessThen<SessionGetIccProfileListForDriver>;
int OAPISessionGetUserBoxList(OAPISession& session, const void* request, void* out);
/// With the session's realm.
int OAPISessionGetSingleSignOnInfo(OAPISession& session, const void* token, void* out);

/// E_INVALIDARG without a buffer, E_FAIL when the program's path cannot be read. With `directoryOnly`, the drive and
/// directory; a path without either leaves the buffer as it was and answers S_OK.
HRESULT GetHostProcessPath(size_t size, wchar_t* buffer, bool directoryOnly);

}  // namespace orbelis
