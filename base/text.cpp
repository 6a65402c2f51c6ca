#include "base/text.h"

#include <windows.h>

#include <charconv>
#include <climits>
#include <cmath>

#include "base/encoding.h"

namespace orbelis {
namespace {

// Each operation is written once here; the overloads below only let callers pass literals and strings.
template <class Char>
using View = std::basic_string_view<Char>;

constexpr auto kLower = []<class Char>(Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c; };

template <class Char>
std::basic_string<Char> Lowered(View<Char> text) {
    std::basic_string<Char> lowered(text);
    std::ranges::transform(lowered, lowered.begin(), kLower);
    return lowered;
}

template <class Char>
View<Char> Trimmed(View<Char> text) {
    const auto isSpace = [](Char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class Char>
std::vector<View<Char>> Pieces(View<Char> text, Char separator) {
    std::vector<View<Char>> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

template <class Char>
int ReplaceEach(std::basic_string<Char>& text, View<Char> pattern, View<Char> replacement) {
    if (pattern.empty()) return 0;
    std::basic_string<Char> result;
    View<Char> rest = text;
    int count = 0;
    for (std::size_t at; (at = rest.find(pattern)) != rest.npos; ++count) {
        result.append(rest.substr(0, at)).append(replacement);
        rest.remove_prefix(at + pattern.size());
    }
    if (count > 0) text = std::move(result.append(rest));
    return count;
}

template <class Char>
bool FillField(std::span<Char> field, View<Char> text, std::size_t length) {
    if (field.empty()) return false;
    std::char_traits<Char>::move(field.data(), text.data(), length);  // the text may be the field's own
    std::ranges::fill(field.subspan(length), Char{});
    return length == text.size();
}

// std::from_chars takes no plus sign.
std::string_view WithoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = WithoutPlus(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, kLower, kLower);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    return std::ranges::equal(a, b, {}, kLower, kLower);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, kLower, kLower);
}

bool LessNoCase::operator()(std::wstring_view a, std::wstring_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, kLower, kLower);
}

std::string ToLower(std::string_view text) {
    return Lowered(text);
}

std::wstring ToLower(std::wstring_view text) {
    return Lowered(text);
}

std::string_view Trim(std::string_view text) {
    return Trimmed(text);
}

std::wstring_view Trim(std::wstring_view text) {
    return Trimmed(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    return Pieces(text, separator);
}

std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator) {
    return Pieces(text, separator);
}

int ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    return ReplaceEach(text, pattern, replacement);
}

int ReplaceAll(std::wstring& text, std::wstring_view pattern, std::wstring_view replacement) {
    return ReplaceEach(text, pattern, replacement);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int> ParseInt(std::wstring_view text) {
    return ParseInt(ToUtf8(text));
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<double> ParseDouble(std::wstring_view text) {
    return ParseDouble(ToUtf8(text));
}

int LeadingInt(std::string_view text) {
    text = WithoutPlus(Trim(text));
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    }
    return number;
}

int LeadingInt(std::wstring_view text) {
    return LeadingInt(ToUtf8(text));
}

int LeadingDigits(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc::result_out_of_range ? INT_MAX : number;
}

bool CopyText(std::span<char> field, std::string_view text) {
    return FillField(field, text, std::min(text.size(), field.size() - 1));
}

bool CopyText(std::span<wchar_t> field, std::wstring_view text) {
    std::size_t length = std::min(text.size(), field.size() - 1);
    if (length > 0 && length < text.size() && IS_HIGH_SURROGATE(text[length - 1])) --length;
    return FillField(field, text, length);
}

}  // namespace orbelis
