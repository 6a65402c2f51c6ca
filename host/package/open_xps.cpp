/*
 * Translates namespace URIs between OpenXPS and XPS, singly or throughout a markup part.
 * ToXpsMarkup finds the width and order of the code units, and Translate copies the markup and
 * passes each quoted OpenXPS URI through ToXpsUri. UTF-16 is unpacked by AsUnits and packed again
 * by AsBytes in the same byte order.
 */
#include "host/package/open_xps.h"

#include "base/encoding.h"
#include "base/xml_namespaces.h"

namespace orbelis::host {
namespace {

// The one name that differs between the two formats; other names are carried over as they are.
constexpr std::string_view kDiscard = "/discard";
constexpr std::string_view kDiscardControl = "/discard-control";

template <class Unit>
bool EndsUri(Unit unit) {
    return unit == Unit('"') || unit == Unit('\'');
}

// In code units of the markup's own encoding, so that the rest of it stays byte for byte.
template <class Unit>
std::basic_string<Unit> Translate(std::basic_string_view<Unit> markup) {
    const std::basic_string<Unit> openRoot(kOpenXpsNamespace.begin(), kOpenXpsNamespace.end());
    std::basic_string<Unit> translated;
    translated.reserve(markup.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = markup.find(openRoot, at);
        if (found == markup.npos) return translated.append(markup.substr(at));
        std::size_t end = found + openRoot.size();
        while (end < markup.size() && !EndsUri(markup[end]) && markup[end] != Unit('<')) ++end;
        // Only a URI that fills a quoted value from its first character is replaced. For a mention
        // in running text, the copy goes just past the first unit of the match and the search
        // resumes there: with at 10 and found 50, units 10 to 50 are copied and at becomes 51.
        if (found == 0 || !EndsUri(markup[found - 1]) || end == markup.size() || !EndsUri(markup[end])) {
            translated.append(markup.substr(at, found + 1 - at));
            at = found + 1;
            continue;
        }
        std::string uri;
        for (const Unit unit : markup.substr(found, end - found)) uri += static_cast<char>(unit);
        const std::string xps = ToXpsUri(uri);
        translated.append(markup.substr(at, found - at)).append(xps.begin(), xps.end());
        // Resumes at the closing quote, which is copied with the next piece.
        at = end;
    }
}

// An odd last byte makes no unit; ToXpsMarkup hands it to AsBytes separately.
std::u16string AsUnits(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return units;
}

std::string AsBytes(std::u16string_view units, bool bigEndian, std::string_view oddByte) {
    std::string bytes;
    bytes.reserve(units.size() * 2 + oddByte.size());
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes.append(oddByte);
}

}  // namespace

std::string ToXpsUri(std::string_view uri) {
    if (!uri.starts_with(kOpenXpsNamespace)) return std::string(uri);
    std::string_view name = uri.substr(kOpenXpsNamespace.size());
    // A longer word that merely begins with the namespace is a different URI and stays unchanged.
    if (!name.empty() && !name.starts_with('/')) return std::string(uri);
    if (name == kDiscard) name = kDiscardControl;
    return ToUtf8(xmlns::kPageMarkup).append(name);
}

std::string ToOpenXpsUri(std::string_view uri) {
    const std::string xps = ToUtf8(xmlns::kPageMarkup);
    if (!uri.starts_with(xps)) return std::string(uri);
    std::string_view name = uri.substr(xps.size());
    if (name == kDiscardControl) name = kDiscard;
    return std::string(kOpenXpsNamespace).append(name);
}

std::string ToXpsMarkup(std::string_view markup) {
    // As an XML parser tells the encoding: by the mark, or by the units of the first "<".
    const auto startsWith = [&](std::string_view head) { return markup.starts_with(head); };
    // The length is given because the zero byte would otherwise end the literal.
    const bool little = startsWith("\xFF\xFE") || startsWith(std::string_view("<\0", 2));
    const bool big = startsWith("\xFE\xFF") || startsWith(std::string_view("\0<", 2));
    if (!little && !big) return Translate<char>(markup);
    const std::u16string translated = Translate<char16_t>(AsUnits(markup, big));
    // Rounding the size down to even finds the odd byte: 101 bytes leave the one at 100, while 100
    // bytes leave none.
    return AsBytes(translated, big, markup.substr(markup.size() & ~std::size_t{1}));
}

}  // namespace orbelis::host
