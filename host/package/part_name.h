// The names of a package's parts. They are UTF-8 and, once resolved, begin with "/".
#pragma once

#include <string>
#include <string_view>

namespace orbelis::host {

/// The package itself, as the source of relationships.
inline constexpr std::string_view kPackageRoot = "/";
inline constexpr std::string_view kContentTypesPart = "/[Content_Types].xml";

/// The part that `reference` means in the part `base`. A fragment is dropped; ".." never leaves the root.
std::string ResolvePartName(std::string_view base, std::string_view reference);

/// Equal for all spellings of one name: without case and without percent-encoding.
std::string PartKey(std::string_view name);

std::string RelationshipsPartOf(std::string_view name);

/// With its last "/".
std::string_view FolderOfPart(std::string_view name);

/// Without the dot; empty when there is none.
std::string_view ExtensionOfPart(std::string_view name);

/// "/a/b.xml" and 2 give "/a/b-2.xml".
std::string NumberedPartName(std::string_view name, int number);

}  // namespace orbelis::host
