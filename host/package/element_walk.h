// Reads XML of which only the elements and their attributes matter. The thread must be in a COM apartment.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/xml_reader.h"

namespace orbelis::host {

inline constexpr std::string_view kUnsoundXml = "not well-formed XML, or it has a DTD";

/// The root has depth 0.
using ElementVisitor = std::function<void(const XmlElement& element, int depth)>;

/// False when the XML is not well-formed or has a DTD. What `visit` throws is passed on.
[[nodiscard]] bool WalkElements(std::string_view xml, const ElementVisitor& visit);
[[nodiscard]] bool IsSoundXml(std::string_view xml);

/// As UTF-8; empty when the element lacks it.
std::string AttributeOf(const XmlElement& element, std::wstring_view name);

}  // namespace orbelis::host
