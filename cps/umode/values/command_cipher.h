// Enciphers the values that a command marks as secret. The model chooses the cipher, whichever one the placeholder
// names.
#pragma once

#include <string_view>

#include "base/bytes.h"
#include "cps/umode/job/job.h"

namespace orbelis::render {

/// For a model that states a cipher. AES takes the user's passphrase where there is one; otherwise, and for DES, the
/// key is the built-in one of the machine or of the command file. DES keeps 64 bytes of the value.
Bytes EncryptCommandValue(const Job& job, std::string_view value);

}  // namespace orbelis::render
