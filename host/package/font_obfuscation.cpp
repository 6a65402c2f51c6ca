/*
 * XORs the start of a font with the GUID in its part name, so that a second call undoes the first.
 */
#include "host/package/font_obfuscation.h"

#include <cctype>

#include "base/encoding.h"
#include "host/package/package_error.h"
#include "host/package/part_name.h"

namespace orbelis::host {

void ToggleFontObfuscation(std::string_view partName, std::string& font) {
    constexpr std::size_t kKeySize = 16;
    const std::string fileName = PartKey(partName.substr(FolderOfPart(partName).size()));
    std::string digits = fileName.substr(0, fileName.rfind('.'));
    std::erase_if(digits, [](unsigned char character) { return !std::isxdigit(character); });
    const auto key = FromHex(digits);
    if (!key || key->size() != kKeySize) throw PackageError(partName, "an obfuscated font must be named by a GUID");
    // Checked before any byte changes, so a throw leaves the font as it was.
    if (font.size() < 2 * kKeySize) throw PackageError(partName, "too short for a font");
    // The key runs backwards, twice: bytes 0 and 16 meet key byte 15.
    for (std::size_t i = 0; i < 2 * kKeySize; ++i) font[i] ^= (*key)[kKeySize - 1 - i % kKeySize];
}

}  // namespace orbelis::host
