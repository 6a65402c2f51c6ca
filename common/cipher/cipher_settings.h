// A model's choice of cipher for secret texts, from the section "UI_Encryption" of its data file.
#pragma once

#include <cstdint>

namespace orbelis {

class DataFileReader;

enum class CipherMethod : uint32_t { None = 0, Des = 1, Aes = 2 };

struct CipherSettings {
    CipherMethod dwEncryption = CipherMethod::None;
    int32_t dwEncKeyID = 1;  // with dwModelID, a row of the built-in key tables; 0 asks for the printer's own key
    int32_t dwModelID = 0;
};

/// The defaults, overridden by the section. Ids that are not above 0 are ignored.
CipherSettings LoadCipherSettings(const DataFileReader& file);

/// Overrides `settings` with whatever the section says, ids of 0 and below included.
CipherSettings ReadCipherSettings(const DataFileReader& file, CipherSettings settings);

}  // namespace orbelis
