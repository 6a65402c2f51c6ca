#include "cps/umode/document/tag_scanner.h"

#include <algorithm>

#include "base/text.h"

namespace orbelis::render {
namespace {

constexpr std::size_t npos = std::wstring_view::npos;

bool IsQuote(wchar_t c) {
    return c == L'"' || c == L'\'';
}

/// What ends markup that is no tag; empty for a tag.
std::wstring_view CloserOf(std::wstring_view markup) {
    if (markup.starts_with(L"<?")) return L"?>";
    if (!markup.starts_with(L"<!")) return {};
    if (markup.starts_with(L"<!--")) return L"-->";
    return markup.starts_with(L"<![CDATA[") ? L"]]>" : L">";
}

std::size_t FindClosingBracket(std::wstring_view text, std::size_t position) {
    for (; position < text.size(); ++position) {
        if (text[position] == L'>') return position;
        if (IsQuote(text[position]) && (position = text.find(text[position], position + 1)) == npos) break;
    }
    return npos;
}

std::optional<Tag> ReadTag(std::wstring_view text, std::size_t begin) {
    const std::size_t bracket = FindClosingBracket(text, begin);
    if (bracket == npos) return std::nullopt;
    std::wstring_view inside = text.substr(begin + 1, bracket - begin - 1);
    Tag::Kind kind = Tag::Kind::Start;
    if (inside.starts_with(L'/')) {
        kind = Tag::Kind::End;
        inside.remove_prefix(1);
    } else if (inside.ends_with(L'/')) {
        kind = Tag::Kind::Empty;
        inside.remove_suffix(1);
    }
    const std::size_t nameLength = std::ranges::find_if(inside, [](wchar_t c) { return c <= L' '; }) - inside.begin();
    return Tag{kind, begin, bracket + 1, inside.substr(0, nameLength), inside.substr(nameLength)};
}

}  // namespace

std::optional<Tag> NextTag(std::wstring_view text, std::size_t position) {
    while ((position = text.find(L'<', position)) != npos) {
        const std::wstring_view closer = CloserOf(text.substr(position));
        if (closer.empty()) return ReadTag(text, position);
        position = text.find(closer, position);
    }
    return std::nullopt;
}

std::size_t EndOfElement(std::wstring_view text, const Tag& opening) {
    std::size_t end = opening.end;
    for (int depth = opening.kind == Tag::Kind::Start; depth > 0;) {
        const auto tag = NextTag(text, end);
        if (!tag) return text.size();
        depth += (tag->kind == Tag::Kind::Start) - (tag->kind == Tag::Kind::End);
        end = tag->end;
    }
    return end;
}

std::optional<Attribute> TakeAttribute(std::wstring_view& attributes) {
    const std::size_t opening = std::ranges::find_if(attributes, IsQuote) - attributes.begin();
    const std::size_t closing = opening < attributes.size() ? attributes.find(attributes[opening], opening + 1) : npos;
    if (closing == npos) return std::nullopt;
    const Attribute attribute{Trim(attributes.substr(0, attributes.find(L'='))),
                              attributes.substr(opening + 1, closing - opening - 1)};
    attributes.remove_prefix(closing + 1);
    return attribute;
}

}  // namespace orbelis::render
