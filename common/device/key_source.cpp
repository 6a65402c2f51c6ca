#include "common/device/key_source.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace orbelis {

KeySourceType ParseSourceTypeName(const char* name) {
    constexpr std::pair<std::string_view, KeySourceType> kKeySources[] = {
        {"FactoryDefault", KeySourceType::FactoryDefault},
        {"UserDefined", KeySourceType::UserDefined},
        {"Unidentified", KeySourceType::Unidentified},
    };
    if (!name) return KeySourceType::Unknown;
    const auto source =
        std::ranges::find_if(kKeySources, [&](const auto& each) { return EqualsNoCase(each.first, name); });
    return source == std::end(kKeySources) ? KeySourceType::Unknown : source->second;
}

}  // namespace orbelis
