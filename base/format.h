// The one formatter. It takes printf formats, because data files and resources hold such, but checks each conversion
// against its argument, so that a format from outside can do no harm. It ignores the locale.
//
//   %d %i %u %x %X   an integer or enumeration      %f   a number
//   %c               a character                    %s   a text of either width (8-bit text is ANSI)
//
// The flags "-+ 0", a width and a precision work as in printf; size letters (h, l, ll, w) are accepted and not needed.
// A format is refused for any other conversion, for a missing or unfitting argument, and for a width or precision
// above kMaxFormatWidth. Arguments left over are ignored.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/exception.h"

namespace orbelis {

inline constexpr int kMaxFormatWidth = 512;

template <class T>
concept WholeNumber = std::integral<T> || std::is_enum_v<T>;

/// One argument of a format. It borrows a text.
struct FormatArgument {
    template <WholeNumber Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArgument(const wchar_t* text) : value(std::wstring_view(text ? text : L"")) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(std::wstring_view text) : value(text) {}

    std::variant<std::int64_t, double, std::string_view, std::wstring_view> value;
};

std::optional<std::string> FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);
std::optional<std::wstring> FormatList(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

/// For a format from outside: nothing when it is refused. The result is as wide as the format.
template <class Text, class... Arguments>
auto TryFormat(const Text& format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

/// For a format of our own: throws CXDException(E_INVALIDARG) when it is refused.
template <class Text, class... Arguments>
auto Format(const Text& format, const Arguments&... arguments) {
    auto text = TryFormat(format, arguments...);
    if (!text) throw CXDException(E_INVALIDARG);
    return std::move(*text);
}

}  // namespace orbelis
