// The character-level rules of XML 1.0 for scanners that check UTF-8 page markup byte by byte, so that a page they let
// through is one a parser would take. Names are ASCII only, and references only those that need no document type: a
// scanner leaves anything else to the parser.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orbelis::xps {

inline constexpr std::string_view kXmlBlanks = " \t\r\n";

inline bool IsXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// What each byte may be in a name, looked up: names are most of what a scanner reads.
enum XmlNameByte : unsigned char { kNotInName = 0, kInName = 1, kStartsName = 3 };

inline constexpr auto kXmlNameBytes = [] {
    std::array<unsigned char, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        bytes[c] = start ? kStartsName : (c >= '0' && c <= '9') || c == '.' || c == '-' ? kInName : kNotInName;
    }
    return bytes;
}();

/// Letters and "_"; a colon is the caller's to allow, where it reads qualified names whole.
inline bool IsXmlNameStart(char c) {
    return kXmlNameBytes[static_cast<unsigned char>(c)] == kStartsName;
}

inline bool IsXmlNameChar(char c) {
    return kXmlNameBytes[static_cast<unsigned char>(c)] != kNotInName;
}

inline bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

/// Well-formed UTF-8 of characters that XML allows: no overlong form, no surrogate, nothing above U+10FFFF.
bool IsSoundXmlText(std::string_view bytes);

/// Whether `name`, the text between "&" and ";", is a predefined entity or a character reference to an XML character.
bool IsSoundXmlReference(std::string_view name);

/// Where the attribute value that starts at `at` ends: at its closing `quote`, one of '"' and "'". Nothing when there
/// is none, or when a "<" or a reference that `IsSoundXmlReference` refuses comes first. Its characters are the
/// caller's to check, unless `IsSoundXmlText` took them already.
std::optional<size_t> FindXmlValueEnd(std::string_view text, size_t at, char quote);

/// Where the markup after a byte order mark and the XML declaration starts, if either is there. Nothing when the
/// declaration is not version 1.0 followed by an optional encoding, which must be UTF-8, and an optional standalone,
/// in that order.
std::optional<size_t> SkipXmlDeclaration(std::string_view page);

}  // namespace orbelis::xps
