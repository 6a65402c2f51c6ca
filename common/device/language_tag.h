// The language in which the model speaks to its user, as the settings files and the device's web interface name it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbelis {

/// Such as "EN" or "PT-BR"; nothing for a language that has no code.
std::optional<std::wstring_view> GetLanguageCodeText(int languageId);
/// That of the thread's current model; the id in hexadecimal when its language has no code.
std::wstring GetModelLanguageTag();

}  // namespace orbelis
