#include "tools/qpdc/field_text.h"

#include <locale>
#include <regex>

namespace orbelis::qpdc {
namespace {

struct Namespace {
    std::string_view prefix;
    std::string_view macro;
};

constexpr Namespace kNamespaces[] = {
    {"psf", "mspsf"}, {"psk", "mspsk"}, {"xsi", "w3xsi"}, {"xsd", "w3xs"}, {"qv", "qvpse"}, {"qvdm", "qvpsd"},
};

void CheckLength(const std::string& text, std::size_t length, std::size_t limit, const Node& origin) {
    if (length > limit) {
        origin.Fail("'" + text + "' has " + std::to_string(length) + " characters; the limit is " +
                    std::to_string(limit));
    }
}

}  // namespace

const std::string& CheckKeyword(const std::string& text, std::size_t limit, const Node& origin) {
    if (!std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; })) {
        origin.Fail("'" + text + "' must be printable ASCII");
    }
    CheckLength(text, text.size(), limit, origin);
    return text;
}

std::u16string ToWide(const std::string& utf8, std::size_t limit, const Node& origin) {
    using Converter = std::codecvt<char16_t, char8_t, std::mbstate_t>;
    const std::u8string from(utf8.begin(), utf8.end());
    std::u16string wide(from.size(), u'\0');
    std::mbstate_t state{};
    const char8_t* read = nullptr;
    char16_t* written = wide.data();
    const auto result =
        std::use_facet<Converter>(std::locale::classic())
            .in(state, from.data(), from.data() + from.size(), read, wide.data(), wide.data() + wide.size(), written);
    if (result != Converter::ok) origin.Fail("the text is not UTF-8");
    wide.resize(written - wide.data());
    CheckLength(utf8, wide.size(), limit, origin);
    return wide;
}

std::string ToLabel(std::u16string_view text) {
    std::string label;
    for (const char16_t c : text) label += c <= 0xFF ? static_cast<char>(c) : '?';
    return label;
}

std::string MarkLineBreaks(std::string text) {
    for (std::size_t at; (at = text.find('\n')) != text.npos;) text.replace(at, 1, "\\n");
    return text;
}

std::string WithNamespaceMacros(const std::string& text) {
    static const std::regex kPrefix(R"((\w+):)");
    std::string result;
    auto rest = text.begin();
    for (std::smatch match; std::regex_search(rest, text.end(), match, kPrefix);) {
        result.append(rest, match[0].first);
        const auto* known = std::ranges::find(kNamespaces, match.str(1), &Namespace::prefix);
        result += known == std::end(kNamespaces) ? match.str() : "%s{NS(" + std::string(known->macro) + ")}";
        rest = match[0].second;
    }
    return result.append(rest, text.end());
}

}  // namespace orbelis::qpdc
