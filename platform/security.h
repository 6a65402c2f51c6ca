// Who the calling thread is, and data that only that user can read. A failure leaves its cause in the last error.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace orbelis {

/// The SID, as text, of the user whom the thread impersonates; nothing for a thread that runs as itself.
std::optional<std::wstring> ImpersonatedUserSid();

std::optional<std::wstring> AccountSid(const std::wstring& system, const std::wstring& account);

/// The standard text of a valid SID, made by hand: what the system's converter gives when it can.
std::wstring FormatSidText(void* sid);

/// Empty when the system does not tell.
std::wstring LogonUserName();

/// Of the thread, or of the process when the thread has no token of its own.
bool IsAppContainerToken();

std::optional<Bytes> ProtectForUser(ByteView plain);
/// Nothing for bytes that ProtectForUser did not make for this user.
std::optional<Bytes> UnprotectForUser(ByteView blob);

}  // namespace orbelis
