// References from markup to other parts of the job.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "xps/filter/framework/markup/markup_copier.h"

namespace orbelis::xps {

/// Puts "/" before a name that lacks it. An empty name throws CXDException(E_INVALIDARG).
std::wstring MakeAbsolutePartUri(std::wstring_view uri);

/// The absolute name that `reference` stands for in the part named `basePart`. ".." never leaves the package root.
std::wstring ResolvePartUri(std::wstring_view basePart, std::wstring_view reference);

/// Replaces every part that the element names by what `map` makes of it: the ImageSource of an ImageBrush (both parts
/// of a ColorConvertedBitmap), the FontUri of Glyphs (without its "#face", which stays), the Source of a
/// ResourceDictionary and the profile of a ContextColor.
void MapPartReferences(MarkupElement& element, const std::function<std::wstring(std::wstring_view reference)>& map);

/// For markup that moves out of `basePart` into a part of another folder.
void MakeReferencesAbsolute(MarkupElement& element, std::wstring_view basePart);

}  // namespace orbelis::xps
