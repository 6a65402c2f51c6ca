#include "cps/umode/document/command_text.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace orbelis::render {
namespace {

constexpr std::string_view kPlaceholderOpening = "%s{";

// What a command file may ask of one command.
constexpr std::size_t kMaxListLength = 511;
constexpr std::size_t kMaxListedNames = 50;
constexpr std::size_t kMaxJoinedSize = 2048;
constexpr std::size_t kMaxCommandLength = 2047;

char TakeCharacter(std::string_view& text) {
    const char c = text.front();
    text.remove_prefix(1);
    return c;
}

/// Anything but a hexadecimal digit counts as 0.
int TakeHexDigit(std::string_view& text) {
    if (text.empty()) return 0;
    const char digit = TakeCharacter(text);
    int value = 0;
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

char TakeEscaped(std::string_view& text) {
    switch (const char c = TakeCharacter(text)) {
        case 'n': return '\n';
        case 'r': return '\r';
        case 'x': {
            const int high = TakeHexDigit(text);
            return static_cast<char>(high << 4 | TakeHexDigit(text));
        }
        default: return c;
    }
}

}  // namespace

const JobCommandEntry* FindEntryByStart(std::span<const JobCommandEntry> entries, std::string_view start) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.name.starts_with(start); });
    return found == entries.end() ? nullptr : &*found;
}

std::string JoinListedEntries(const JobCommandGroup& group, std::string_view listName) {
    std::string joined;
    const auto names = Split(group.Text(listName).substr(0, kMaxListLength), ',');
    for (const std::string_view name : std::span(names).first(std::min(names.size(), kMaxListedNames)))
        joined += group.Text(name);
    if (joined.size() > kMaxJoinedSize) joined.resize(kMaxJoinedSize);
    return joined;
}

UnquotedCommand UnquoteCommandText(std::string_view text) {
    if (text.starts_with('"')) text.remove_prefix(1);
    std::string command;
    command.reserve(text.size());
    while (!text.empty() && text.front() != '"' && command.size() < kMaxCommandLength) {
        const char c = TakeCharacter(text);
        if (c != '\\') {
            command += c;
        } else if (!text.empty()) {
            command += TakeEscaped(text);
        }
    }
    // The marker is looked for behind the closing quote, where the grammar puts it, and not at a position reckoned from
    // the length of the command: escapes are longer than what they give, and a template may lack its opening quote,
    // so that reckoning lands inside the template or behind its marker.
    text = text.substr(std::min(text.find('"'), text.size()));
    const std::size_t marker = text.find('/');
    return {std::move(command), marker != text.npos && text.substr(marker).starts_with("/OMIT")};
}

std::optional<TemplatePiece> TakePlaceholder(std::string_view& text) {
    const std::size_t percent = text.find('%');
    if (percent == text.npos || !text.substr(percent).starts_with(kPlaceholderOpening)) return std::nullopt;
    const std::string_view rest = text.substr(percent + kPlaceholderOpening.size());
    const std::size_t brace = rest.find('}');
    const TemplatePiece piece{text.substr(0, percent), rest.substr(0, brace), brace != rest.npos};
    text = piece.closed ? rest.substr(brace + 1) : std::string_view();
    return piece;
}

std::optional<PlaceholderCall> SplitPlaceholder(std::string_view placeholder) {
    const std::size_t opening = placeholder.find('(');
    const std::size_t closing = placeholder.find(')', opening);
    if (closing == placeholder.npos) return std::nullopt;
    return PlaceholderCall{placeholder.substr(0, opening), placeholder.substr(opening + 1, closing - opening - 1),
                           placeholder.substr(closing + 1)};
}

int ParseDecimalDigits(std::string_view text) {
    constexpr std::size_t kMaxDigits = 10;
    unsigned number = 0;
    for (const char c : text.substr(text.size() - std::min(text.size(), kMaxDigits))) {
        const unsigned digit = c & 0x0F;
        number = number * 10 + (digit <= 9 ? digit : 0);
    }
    return static_cast<int>(number);
}

}  // namespace orbelis::render
