/*
 * Writes and reads the text list of a form's parts, and derives part URIs and the page size. The
 * list is a count line followed by one numbered line per entry. ReadPartsList takes lines off the
 * front of its text one by one, has ParseEntry check each, and brings the page's entry to the
 * front.
 */
#include "xps/filter/framework/form/form_format.h"

#include <optional>

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"

namespace orbelis::xps {
namespace {

constexpr std::string_view kCountKey = "Count=";

// Removes the line from the caller's view. A remainder without a line feed is not returned, so a
// list cut off in its last line loses that line.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    if (end == text.npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return Trim(line);
}

// The name becomes part of a URI, which must stay in the form's folder, also once its escapes are undone.
bool IsSafeEntryName(std::string_view name) {
    // The character is taken as unsigned, so that bytes above 127 do not turn negative and count
    // as control characters.
    const auto isForbidden = [](unsigned char c) {
        return c <= ' ' || std::string_view("\\\"<>#?%").find(c) != std::string_view::npos;
    };
    // Empty segments rule out leading, trailing and doubled slashes; the final dot rules out "."
    // and "..", but also names such as "a.".
    const auto isBadSegment = [](std::string_view segment) { return segment.empty() || segment.ends_with('.'); };
    return std::ranges::none_of(name, isForbidden) && std::ranges::none_of(Split(name, '/'), isBadSegment);
}

// "index=name,kind,content type"
std::optional<FormPartEntry> ParseEntry(std::string_view line) {
    const size_t equals = line.find('=');
    // Without an equals sign this search starts at npos and finds nothing, so such a line ends at
    // the same test as one with too few commas.
    const size_t first = line.find(',', equals);
    const size_t second = first == line.npos ? first : line.find(',', first + 1);
    if (second == line.npos) return std::nullopt;
    const std::string_view name = line.substr(equals + 1, first - equals - 1);
    // Everything after the second comma belongs to the content type, further commas included.
    // "0=form.xml,3,type" gives the name form.xml, the kind Dictionary and the content type
    // "type".
    const std::string_view contentType = line.substr(second + 1);
    if (!IsSafeEntryName(name) || contentType.empty()) return std::nullopt;
    return FormPartEntry{FromAnsi(name), static_cast<FormPartKind>(LeadingInt(line.substr(first + 1))),
                         FromAnsi(contentType)};
}

}  // namespace

std::wstring FormPartUri(std::wstring_view entryName) {
    return std::wstring(L"/Resource/Form/").append(entryName);
}

Size FormPageSize(const MarkupElement& page) {
    const auto length = [&](std::wstring_view name) {
        return ParseDouble(Trim(page.Find(name).value_or(L""))).value_or(0);
    };
    return {length(L"Width"), length(L"Height")};
}

std::string WritePartsList(std::span<const FormPartEntry> entries) {
    std::string text = Format("%s%d\r\n", kCountKey, entries.size());
    // Numbering starts at 0, the index by which ReadPartsList recognizes the page, so the caller
    // must pass the page first.
    for (int index = 0; const auto& [name, kind, contentType] : entries)
        text += Format("%d=%s,%d,%s\r\n", index++, name, kind, contentType);
    return text;
}

std::vector<FormPartEntry> ReadPartsList(std::string_view text) {
    const std::string_view head = TakeLine(text).value_or("");
    // A missing or different head line gives a count of 0, and the result is then the default page
    // entry alone.
    const size_t count = StartsWithNoCase(head, kCountKey) ? LeadingInt(head.substr(kCountKey.size())) : 0;
    std::vector<FormPartEntry> entries;
    bool hasPage = false;
    bool lastIsGood = true;
    // The count is just an upper limit, held to kMaxFormEntries; the loop also ends when the lines
    // run out.
    for (size_t index = 0; index < std::min(count, kMaxFormEntries); ++index) {
        const auto line = TakeLine(text);
        if (!line) break;
        const auto entry = ParseEntry(*line);
        // Overwritten by every line, so after the loop it tells only of the last one read.
        lastIsGood = entry.has_value();
        if (!entry) continue;
        // The first good line that starts with 0 goes to the front wherever it stands; the others
        // keep their order behind it.
        const bool isPage = !hasPage && line->starts_with('0');
        entries.insert(isPage ? entries.begin() : entries.end(), *entry);
        hasPage |= isPage;
    }
    if (!lastIsGood) throw CXDException(E_FAIL);
    if (!hasPage)
        entries.insert(entries.begin(),
                       FormPartEntry{L"form.xml", FormPartKind::Dictionary, std::wstring(kDictionaryContentType)});
    return entries;
}

}  // namespace orbelis::xps
