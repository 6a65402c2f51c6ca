#include "common/device/key_source.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "common/cipher/text_cipher.h"

namespace orbelis {

KeySourceType ParseSourceTypeName(const char* name) {
    return name ? ParseSourceTypeName(std::string_view(name)) : KeySourceType::Unknown;
}

KeySourceType ParseSourceTypeName(std::string_view name) {
    constexpr std::pair<std::string_view, KeySourceType> kKeySources[] = {
        {"FactoryDefault", KeySourceType::FactoryDefault},
        {"UserDefined", KeySourceType::UserDefined},
        {"Unidentified", KeySourceType::Unidentified},
    };
    const auto source =
        std::ranges::find_if(kKeySources, [&](const auto& each) { return EqualsNoCase(each.first, name); });
    return source == std::end(kKeySources) ? KeySourceType::Unknown : source->second;
}

void StoreDeviceEncryptionKey(HANDLE printer, const uint8_t* setting, DevOption& options) {
    constexpr size_t kKeyAt = 32, kMaxKey = 20;
    const char* text = reinterpret_cast<const char*>(setting);
    const std::string source(text, strnlen(text, kKeyAt));
    const std::string key(text + kKeyAt, strnlen(text + kKeyAt, kMaxKey));
    SetEncryptedKeyText(printer, key, ParseSourceTypeName(source.c_str()) == KeySourceType::UserDefined, options);
}

}  // namespace orbelis
