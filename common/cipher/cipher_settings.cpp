/*
 * Turns the rows of a data file's "UI_Encryption" section into a CipherSettings. Both entry points
 * share one pass over the rows and differ only in their start values and in the lowest id they
 * accept; a later row of the same name wins.
 */
#include "common/cipher/cipher_settings.h"

#include "base/text.h"
#include "common/datafile/sections.h"

namespace orbelis {
namespace {

CipherMethod MethodNamed(std::string_view name) {
    if (EqualsNoCase(name, "AES")) return CipherMethod::Aes;
    // A name that is neither of the two, an empty one included, gives None and so replaces a
    // method set before.
    return EqualsNoCase(name, "DES") ? CipherMethod::Des : CipherMethod::None;
}

CipherSettings ApplySection(const DataFileReader& file, CipherSettings settings, int32_t lowestId) {
    for (const auto& [name, value] : ReadSettings(file, "UI_Encryption", SettingLayout::Cipher)) {
        const int32_t id = LeadingInt(value);
        if (EqualsNoCase(name, "Encryption")) settings.dwEncryption = MethodNamed(value);
        if (EqualsNoCase(name, "EncKeyID") && id >= lowestId) settings.dwEncKeyID = id;
        if (EqualsNoCase(name, "ModelID") && id >= lowestId) settings.dwModelID = id;
    }
    return settings;
}

}  // namespace

CipherSettings LoadCipherSettings(const DataFileReader& file) {
    return ApplySection(file, {}, 1);
}

CipherSettings ReadCipherSettings(const DataFileReader& file, CipherSettings settings) {
    return ApplySection(file, settings, INT32_MIN);
}

}  // namespace orbelis
