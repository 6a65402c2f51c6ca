#include "base/format.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "base/encoding.h"

namespace orbelis {
namespace {

constexpr int kDefaultDecimals = 6;

struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    std::string_view positiveSign;
    int width = 0;
    std::optional<int> precision;
    wchar_t letter = 0;
};

template <class Char>
bool Take(std::basic_string_view<Char>& rest, char expected) {
    if (!rest.starts_with(static_cast<Char>(expected))) return false;
    rest.remove_prefix(1);
    return true;
}

template <class Char>
int TakeCount(std::basic_string_view<Char>& rest) {
    int count = 0;
    for (; !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; rest.remove_prefix(1)) {
        count = std::min(count * 10 + (rest.front() - '0'), kMaxFormatWidth + 1);
    }
    return count;
}

// Reads what follows a percent sign.
template <class Char>
std::optional<Conversion> TakeConversion(std::basic_string_view<Char>& rest) {
    Conversion conversion;
    for (;;) {
        if (Take(rest, '-')) {
            conversion.leftAligned = true;
        } else if (Take(rest, '0')) {
            conversion.zeroPadded = true;
        } else if (Take(rest, '+')) {
            conversion.positiveSign = "+";
        } else if (Take(rest, ' ')) {
            if (conversion.positiveSign.empty()) conversion.positiveSign = " ";
        } else {
            break;
        }
    }
    conversion.width = TakeCount(rest);
    if (Take(rest, '.')) conversion.precision = TakeCount(rest);
    while (Take(rest, 'h') || Take(rest, 'l') || Take(rest, 'w')) continue;
    if (rest.empty() || conversion.width > kMaxFormatWidth || conversion.precision > kMaxFormatWidth)
        return std::nullopt;
    conversion.letter = rest.front();
    rest.remove_prefix(1);
    return conversion;
}

std::string PadWithZeros(std::string digits, int length) {
    return digits.insert(0, std::max(0, length - static_cast<int>(digits.size())), '0');
}

std::string WithSign(std::string_view sign, std::string digits, const Conversion& conversion) {
    if (conversion.zeroPadded && !conversion.leftAligned) {
        digits = PadWithZeros(std::move(digits), conversion.width - static_cast<int>(sign.size()));
    }
    return digits.insert(0, sign);
}

std::string IntegerText(std::int64_t number, const Conversion& conversion) {
    const bool isSigned = conversion.letter == 'd' || conversion.letter == 'i';
    const bool isHex = conversion.letter == 'x' || conversion.letter == 'X';
    auto magnitude = static_cast<std::uint64_t>(number);
    // Shown without a sign, a negative HRESULT or LONG is its 32 bits.
    if (number < 0) magnitude = isSigned ? 0 - magnitude : static_cast<std::uint32_t>(number);

    std::array<char, 20> buffer;
    std::string digits(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), magnitude, isHex ? 16 : 10).ptr);
    if (conversion.letter == 'X') {
        std::ranges::transform(digits, digits.begin(), [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
    }
    const std::string_view sign = !isSigned ? "" : number < 0 ? "-" : conversion.positiveSign;
    return WithSign(sign, PadWithZeros(std::move(digits), conversion.precision.value_or(0)), conversion);
}

std::string FixedPointText(double number, const Conversion& conversion) {
    std::array<char, DBL_MAX_10_EXP + 2 + kMaxFormatWidth> buffer;
    const int decimals = conversion.precision.value_or(kDefaultDecimals);
    char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::fixed, decimals).ptr;
    return WithSign(number < 0 ? "-" : conversion.positiveSign, {buffer.data(), end}, conversion);
}

template <class Char, class Source>
std::basic_string<Char> TextAs(std::basic_string_view<Source> text) {
    if constexpr (std::is_same_v<Char, Source>) {
        return std::basic_string<Char>(text);
    } else if constexpr (std::is_same_v<Char, wchar_t>) {
        return FromAnsi(text);
    } else {
        return ToAnsi(text);
    }
}

template <class Char>
std::optional<std::basic_string<Char>> Convert(const FormatArgument& argument, const Conversion& conversion) {
    const auto* integer = std::get_if<std::int64_t>(&argument.value);
    const auto* real = std::get_if<double>(&argument.value);
    const auto* narrow = std::get_if<std::string_view>(&argument.value);
    const auto* wide = std::get_if<std::wstring_view>(&argument.value);
    switch (conversion.letter) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
            if (integer) return TextAs<Char, char>(IntegerText(*integer, conversion));
            break;
        case 'f':
            if (real || integer) return TextAs<Char, char>(FixedPointText(real ? *real : *integer, conversion));
            break;
        case 'c':
            if (integer) return std::basic_string<Char>(1, static_cast<Char>(*integer));
            break;
        case 's':
        case 'S':
            if (narrow || wide) {
                auto text = narrow ? TextAs<Char>(*narrow) : TextAs<Char>(*wide);
                if (conversion.precision) text.resize(std::min<std::size_t>(text.size(), *conversion.precision));
                return text;
            }
            break;
    }
    return std::nullopt;
}

template <class Char>
std::optional<std::basic_string<Char>> Expand(std::basic_string_view<Char> rest,
                                              std::initializer_list<FormatArgument> arguments) {
    std::basic_string<Char> out;
    const FormatArgument* argument = arguments.begin();
    for (std::size_t percent; (percent = rest.find('%')) != rest.npos;) {
        out += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        if (Take(rest, '%')) {
            out += '%';
            continue;
        }
        const auto conversion = TakeConversion(rest);
        if (!conversion || argument == arguments.end()) return std::nullopt;
        const auto text = Convert<Char>(*argument++, *conversion);
        if (!text) return std::nullopt;

        const int padding = std::max(0, conversion->width - static_cast<int>(text->size()));
        if (!conversion->leftAligned) out.append(padding, ' ');
        out += *text;
        if (conversion->leftAligned) out.append(padding, ' ');
    }
    out += rest;
    return out;
}

}  // namespace

std::optional<std::string> FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return Expand(format, arguments);
}

std::optional<std::wstring> FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
    return Expand(format, arguments);
}

}  // namespace orbelis
