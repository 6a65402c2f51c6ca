// Per-user binary values that hold a secret. They are stored under the system's data protection for the user.
#pragma once

#include <string>

#include "platform/registry.h"

namespace orbelis {

/// Writes nothing when the bytes cannot be protected. No bytes are stored as an empty value.
bool WriteProtectedValue(const RegistryKey& key, const std::wstring& name, ByteView plain);

/// What a stored value that the system cannot unprotect is taken for.
enum class Unprotected {
    AsItStands,  ///< as older versions wrote it: test the size afterwards
    Missing,     ///< a secret that is never kept otherwise, to be asked for again
};

StoredValue ReadProtectedValue(const RegistryKey& key, const std::wstring& name,
                               Unprotected unprotected = Unprotected::AsItStands);

}  // namespace orbelis
