// A package may store a font with its first 32 bytes mixed with the GUID that is the part's file name.
#pragma once

#include <string>
#include <string_view>

namespace orbelis::host {

/// Obfuscates a plain font and clears an obfuscated one. Throws PackageError when the name holds no GUID.
void ToggleFontObfuscation(std::string_view partName, std::string& font);

}  // namespace orbelis::host
