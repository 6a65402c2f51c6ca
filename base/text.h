// Operations on narrow and wide text. None depends on the locale: "without case" means the ASCII letters, which is what
// keywords, section names and part names are made of. Views point into their argument.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis {

bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix);

/// Orders the keys of a map without case, and lets it be searched with views.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};

std::string ToLower(std::string_view text);
std::wstring ToLower(std::wstring_view text);

/// Without the blanks, tabs and line ends on both sides.
std::string_view Trim(std::string_view text);
std::wstring_view Trim(std::wstring_view text);

/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator);

/// Replaces in one pass, so that a replacement is never searched again, and answers how often.
int ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement);
int ReplaceAll(std::wstring& text, std::wstring_view pattern, std::wstring_view replacement);

/// The whole text as a decimal number with an optional sign. Nothing when it is anything else or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int> ParseInt(std::wstring_view text);

/// As ParseInt, for a finite number with an optional fraction and exponent.
std::optional<double> ParseDouble(std::string_view text);
std::optional<double> ParseDouble(std::wstring_view text);

/// The number at the start of the text, as atoi reads it: 0 when there is none, the nearest int when it is too large.
int LeadingInt(std::string_view text);
int LeadingInt(std::wstring_view text);

/// The decimal digits at the start of the text, as a number: no blank and no sign before them; 0 when there are none,
/// INT_MAX when they are too many.
int LeadingDigits(std::string_view text);

/// The text of a record's fixed-size field, whether it is terminated or not.
template <class Char, std::size_t N>
constexpr std::basic_string_view<Char> TextOf(const Char (&field)[N]) {
    return {field, static_cast<std::size_t>(std::find(field, field + N, Char{}) - field)};
}

/// Makes sure that fixed-size fields from outside end within their size.
template <class... Char, std::size_t... N>
constexpr void Terminate(Char (&... fields)[N]) {
    ((fields[N - 1] = Char{}), ...);
}

/// Fills a fixed-size field: the text, cut to leave room for the terminator, then zeros. False when it had to be cut.
bool CopyText(std::span<char> field, std::string_view text);
bool CopyText(std::span<wchar_t> field, std::wstring_view text);

}  // namespace orbelis
