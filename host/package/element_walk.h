// Reads XML of which only the elements and their attributes matter. The thread must be in a COM apartment.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/xml_reader.h"

namespace orbelis::host {

/// Why XML cannot be read; empty when it can.
using XmlFault = std::string_view;
inline constexpr XmlFault kUnsoundXml = "not well-formed XML, or it has a DTD";
extern const XmlFault kTooDeepXml;

/// The root has depth 0.
using ElementVisitor = std::function<void(const XmlElement& element, int depth)>;

/// What `visit` throws is passed on.
[[nodiscard]] XmlFault WalkElements(std::string_view xml, const ElementVisitor& visit);
[[nodiscard]] XmlFault CheckXml(std::string_view xml);

/// As UTF-8; empty when the element lacks it.
std::string AttributeOf(const XmlElement& element, std::wstring_view name);

}  // namespace orbelis::host
