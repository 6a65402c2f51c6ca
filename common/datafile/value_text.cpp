#include "common/datafile/value_text.h"

#include <algorithm>

#include "base/text.h"

namespace orbelis {
namespace {

constexpr std::string_view kDigits = "0123456789";

std::string_view From(std::string_view text, std::size_t position) {
    return text.substr(std::min(position, text.size()));
}

std::string_view FromFirstDigit(std::string_view text) {
    return From(text, text.find_first_of(kDigits));
}

}  // namespace

std::int32_t ParseDecimal(std::string_view text) {
    text = From(text, text.find_first_not_of(' '));
    // Of the white space that LeadingInt skips, only blanks may come first.
    return text.empty() || text.front() < ' ' ? 0 : LeadingInt(text);
}

std::int32_t ParseFirstNumber(std::string_view text) {
    return ParseDecimal(FromFirstDigit(text));
}

std::array<std::optional<std::uint16_t>, 2> ParseTwoNumbers(std::string_view text) {
    const auto number = [](std::string_view digits) {
        return digits.empty() ? std::nullopt : std::optional(static_cast<std::uint16_t>(ParseDecimal(digits)));
    };
    const std::string_view first = FromFirstDigit(text);
    const std::string_view rest = From(first, first.find_first_not_of(kDigits));
    return {number(first), number(FromFirstDigit(rest))};
}

std::int32_t ParseTypeNumber(std::string_view text) {
    constexpr std::string_view kPrefix = "TYPE";
    if (!StartsWithNoCase(text, kPrefix)) return 0;
    const std::string_view digits = text.substr(kPrefix.size());
    if (digits.size() > 3 || digits.starts_with('0') || digits.find_first_not_of(kDigits) != digits.npos) {
        return 0;
    }
    const std::int32_t number = ParseDecimal(digits);
    return number <= 255 ? number : 0;
}

bool IsPrintableText(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

std::int32_t ParseSignedValueText(std::string_view text) {
    const bool negative = text.find('-') != std::string_view::npos;
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::uint32_t digit = point == std::string_view::npos ? 0 : ParseDecimal(text.substr(point + 1, 1));
    const std::uint32_t value = ParseDecimal(text) + digit;
    return static_cast<std::int32_t>(negative ? 0 - value : value);
}

}  // namespace orbelis
