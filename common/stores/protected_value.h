// Per-user binary values that hold a secret. They are stored under the system's data protection for the user.
#pragma once

#include <string>

#include "platform/registry.h"

namespace orbelis {

/// Writes nothing when the bytes cannot be protected. No bytes are stored as an empty value.
bool WriteProtectedValue(const RegistryKey& key, const std::wstring& name, ByteView plain);

/// A value that is not protected, as older versions wrote it, is answered as it stands: test the size afterwards.
StoredValue ReadProtectedValue(const RegistryKey& key, const std::wstring& name);

}  // namespace orbelis
