// The version resource of a program or library.
#pragma once

#include <optional>
#include <string>

namespace orbelis {

/// That of the last translation that has one, else empty. Nothing for a file without translations.
std::optional<std::wstring> GetProductVersion(const std::wstring& path);

}  // namespace orbelis
