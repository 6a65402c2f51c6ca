// Whether a page draws anything. Only paints are judged, never geometry: white, full transparency, white space and
// resources made of those draw nothing, and an image always does. What cannot be judged counts as visible.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/filter_pipeline.h"

namespace orbelis::xps {

/// For each key of a dictionary, whether its resource draws anything.
using ResourceVisibilityMap = std::map<std::wstring, bool, std::less<>>;

/// The dictionary parts that were analysed, by name; nothing for one that could not be.
using CDictionaryVisibilityTable = std::map<std::wstring, std::optional<ResourceVisibilityMap>>;

/// Judges nothing after the first visible element, but reads the page to its end, so that a page whose markup breaks
/// further on still throws CXDException, as one that cannot be read does.
bool IsBlankPage(IFixedPage& page, CDictionaryVisibilityTable& dictionaries);

}  // namespace orbelis::xps
