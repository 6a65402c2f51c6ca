// OpenXPS, the standardised form of XPS, says in namespaces and relationship types of its own what XPS says in its:
// "http://schemas.openxps.org/oxps/v1.0/NAME" is "http://schemas.microsoft.com/xps/2005/06/NAME", but for "discard",
// which is "discard-control". The content types are the same. The filters expect XPS, as the system's pipeline would
// hand it to them, so the package reader translates.
#pragma once

#include <string>
#include <string_view>

namespace orbelis::host {

inline constexpr std::string_view kOpenXpsNamespace = "http://schemas.openxps.org/oxps/v1.0";

/// Any other URI comes back unchanged.
std::string ToXpsUri(std::string_view uri);

/// The OpenXPS form of an XPS URI.
std::string ToOpenXpsUri(std::string_view uri);

/// The markup of a sequence, document, page or dictionary, in UTF-8 or UTF-16, with each OpenXPS URI between quotes
/// translated.
std::string ToXpsMarkup(std::string_view markup);

}  // namespace orbelis::host
