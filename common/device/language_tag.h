// The language in which the model speaks to its user, as the settings files and the device's web interface name it.
#pragma once

#include <string>

namespace orbelis {

/// Such as "EN" or "PT-BR"; the id in hexadecimal for a language that has no code.
std::wstring GetLanguageCodeText(int languageId);
/// That of the thread's current model.
std::wstring GetModelLanguageTag();

}  // namespace orbelis
