// Source texts on their way into the fields of a data file. A text that does not fit is a mistake
// of `origin`, the node that it came from: the driver would silently cut it.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "tools/qpdc/source_node.h"

namespace orbelis::qpdc {

/// Keywords and other 8-bit texts are printable ASCII, so that every code page reads them alike.
const std::string& CheckKeyword(const std::string& text, std::size_t limit, const Node& origin);

std::u16string ToWide(const std::string& utf8, std::size_t limit, const Node& origin);

/// The 8-bit twin of a display text: Latin-1, with '?' for what that lacks.
std::string ToLabel(std::u16string_view text);

/// The driver's texts mark a line break with a backslash and an 'n'.
std::string MarkLineBreaks(std::string text);

/// Replaces the usual namespace prefixes ("psk:") by the macros that stand for whichever prefixes
/// a PrintTicket declares.
std::string WithNamespaceMacros(const std::string& text);

/// `field` is zeroed, and keeps a terminator.
inline void CopyInto(std::span<char> field, const std::string& text, const Node& origin) {
    std::ranges::copy(CheckKeyword(text, field.size() - 1, origin), field.begin());
}
inline void CopyInto(std::span<char16_t> field, const std::string& text, const Node& origin) {
    std::ranges::copy(ToWide(text, field.size() - 1, origin), field.begin());
}

}  // namespace orbelis::qpdc
