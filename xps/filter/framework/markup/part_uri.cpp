/*
 * Resolves references to parts into absolute names and rewrites those in an element's attributes.
 * MapPartReferences tells the form of a value from its attribute, cuts out the bare reference,
 * passes it to the caller's map and puts the rest back around the result. MakeReferencesAbsolute
 * is that walk with ResolvePartUri as the map, which builds a name one segment at a time.
 */
#include "xps/filter/framework/markup/part_uri.h"

#include <algorithm>

#include "base/exception.h"
#include "base/text.h"
#include "xps/filter/framework/markup/color_value.h"

namespace orbelis::xps {
namespace {

using ReferenceMap = std::function<std::wstring(std::wstring_view)>;

constexpr std::wstring_view kBlanks = L" \t\r\n";
constexpr std::wstring_view kConvertedBitmap = L"{ColorConvertedBitmap";

// Takes the text up to the next separator off the front of `text`, and that separator with it.
std::wstring_view TakeUntil(std::wstring_view& text, std::wstring_view separators) {
    const std::wstring_view head = text.substr(0, text.find_first_of(separators));
    // Without a separator the head is the whole text, and the minimum keeps the cut inside it,
    // leaving `text` empty.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

// `uri` must be empty or start with "/" and have none at its end, so that ".." finds a slash to
// cut at: "/a/b" becomes "/a", then "", where a further ".." changes nothing.
void AppendSegments(std::wstring& uri, std::wstring_view path) {
    while (!path.empty()) {
        const std::wstring_view segment = TakeUntil(path, L"/");
        if (segment == L"..") {
            if (!uri.empty()) uri.resize(uri.rfind(L'/'));
        } else if (!segment.empty() && segment != L".") {
            uri.append(1, L'/').append(segment);
        }
    }
}

// "{ColorConvertedBitmap image profile}", or a plain reference.
std::wstring MapImageSource(std::wstring_view value, const ReferenceMap& map) {
    if (!value.starts_with(kConvertedBitmap)) return map(value);
    std::wstring mapped(kConvertedBitmap);
    std::wstring_view references = value.substr(kConvertedBitmap.size());
    // From " /a.png /p.icc}" this leaves " /a.png /p.icc"; the empty piece before the first blank
    // is skipped below.
    references = TakeUntil(references, L"}");
    while (!references.empty()) {
        if (const std::wstring_view reference = TakeUntil(references, kBlanks); !reference.empty())
            mapped += L' ' + map(reference);
    }
    return mapped + L'}';
}

std::wstring MapFontUri(std::wstring_view value, const ReferenceMap& map) {
    const std::wstring_view part = value.substr(0, value.find(L'#'));
    return map(part).append(value.substr(part.size()));
}

// "ContextColor profile alpha,channel,..."
std::wstring MapContextColor(std::wstring_view value, const ReferenceMap& map) {
    std::wstring_view rest = Trim(value.substr(kContextColorKeyword.size()));
    const std::wstring_view profile = TakeUntil(rest, kBlanks);
    // The keyword was matched without regard to case and goes back in the constant's own spelling.
    return std::wstring(kContextColorKeyword).append(map(profile)).append(1, L' ').append(rest);
}

bool IsContextColor(std::wstring_view attribute, std::wstring_view value) {
    return IsColorAttribute(attribute) && StartsWithNoCase(value, kContextColorKeyword);
}

}  // namespace

std::wstring MakeAbsolutePartUri(std::wstring_view uri) {
    if (uri.empty()) throw CXDException(E_INVALIDARG);
    return uri.starts_with(L'/') ? std::wstring(uri) : std::wstring(L"/").append(uri);
}

std::wstring ResolvePartUri(std::wstring_view basePart, std::wstring_view reference) {
    reference = Trim(reference);
    std::wstring uri;
    uri.reserve(basePart.size() + reference.size() + 2);
    // In "/Docs/Pages/1.fpage", the reference "../Img/a.png" starts from "/Docs/Pages", drops
    // "/Pages" and ends as "/Docs/Img/a.png". A base without "/" gives an empty folder, since npos
    // + 1 is 0.
    if (!reference.starts_with(L'/')) AppendSegments(uri, basePart.substr(0, basePart.rfind(L'/') + 1));
    AppendSegments(uri, reference);
    return uri.empty() ? L"/" : std::move(uri);
}

void MapPartReferences(MarkupElement& element, const ReferenceMap& map) {
    // Setting an attribute that exists moves nothing, so the walk goes on undisturbed.
    for (const auto& [name, value] : element.Attributes()) {
        if (name == L"FontUri") {
            element.Set(name, MapFontUri(value, map));
        } else if (name == L"ImageSource") {
            // Trimmed because MapImageSource looks for its keyword at the very start.
            element.Set(name, MapImageSource(Trim(value), map));
        } else if (name == L"Source" && element.Name() == L"ResourceDictionary") {
            element.Set(name, map(value));
        } else if (IsContextColor(name, value)) {
            element.Set(name, MapContextColor(value, map));
        }
    }
}

// References that start with "/" do not use `basePart`, but their "." and ".." segments are still
// folded.
void MakeReferencesAbsolute(MarkupElement& element, std::wstring_view basePart) {
    MapPartReferences(element,
                      [&basePart](std::wstring_view reference) { return ResolvePartUri(basePart, reference); });
}

}  // namespace orbelis::xps
