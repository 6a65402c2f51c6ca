/*
 * Turns the text of a colour attribute into a CColorValue and back. CreateColorFromString picks
 * the syntax by how the text begins, splits the rest into numbers and lets their count decide
 * whether the colour is sound. The alpha is kept apart from the channels, whose scale and meaning
 * depend on the syntax; IsWhite, SetBlack and Format therefore branch on it.
 */
#include "xps/filter/framework/markup/color_value.h"

#include <algorithm>
#include <span>

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"

namespace orbelis::xps {
namespace {

constexpr double kFullByte = 255;
constexpr size_t kRgbChannels = 3;
constexpr size_t kCmykChannels = 4;
constexpr size_t kMostChannels = 8;

std::vector<std::wstring_view> Tokens(std::wstring_view text) {
    std::vector<std::wstring_view> tokens;
    // Blanks and commas separate alike, and the empty pieces between them are dropped: "1, 0,0"
    // gives three tokens.
    for (const std::wstring_view word : Split(text, L' ')) {
        for (const std::wstring_view token : Split(word, L',')) {
            if (!token.empty()) tokens.push_back(token);
        }
    }
    return tokens;
}

std::vector<double> Numbers(std::span<const std::wstring_view> tokens) {
    std::vector<double> numbers;
    for (const std::wstring_view token : tokens) {
        const auto number = ParseDouble(token);
        // One bad token empties the whole list, which the callers then refuse by its size.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// Red, green and blue, with or without an alpha before them.
std::optional<CColorValue> RgbColor(ColorSyntax syntax, std::vector<double> numbers, double opaque) {
    // "#FF0000" has three bytes and becomes alpha 255 with channels 255, 0, 0; "#80FF0000" brings
    // its own alpha, 128.
    if (numbers.size() == kRgbChannels) numbers.insert(numbers.begin(), opaque);
    if (numbers.size() != kRgbChannels + 1) return std::nullopt;
    return CColorValue{syntax, numbers.front(), {numbers.begin() + 1, numbers.end()}};
}

// The keyword and one blank open the value, as "#" and "sc#" open theirs: a value that begins otherwise has no syntax.
std::optional<CColorValue> ContextColor(std::wstring_view text) {
    if (!StartsWithNoCase(text, kContextColorKeyword)) return std::nullopt;
    const std::vector<std::wstring_view> tokens = Tokens(text);
    // Keyword and profile must both be there before subspan(2) may skip them.
    if (tokens.size() < 2) return std::nullopt;
    const std::vector<double> numbers = Numbers(std::span(tokens).subspan(2));
    // The first number is the alpha, so four to nine numbers mean three to eight channels. Five
    // numbers, as in "1,0,0,0,1", are read as CMYK.
    if (numbers.size() <= kRgbChannels || numbers.size() > kMostChannels + 1) return std::nullopt;
    const ColorSyntax syntax = numbers.size() == kCmykChannels + 1 ? ColorSyntax::Cmyk : ColorSyntax::NChannel;
    return CColorValue{
        syntax, numbers.front(), {numbers.begin() + 1, numbers.end()}, Format(L"%s %s", tokens[0], tokens[1])};
}

}  // namespace

std::optional<CColorValue> CreateColorFromString(std::wstring_view text) {
    if (text.starts_with(L'#')) {
        // Text that is no hex gives no bytes, and RgbColor then returns nothing.
        const Bytes bytes = FromHex(ToUtf8(text.substr(1))).value_or(Bytes());
        return RgbColor(ColorSyntax::Srgb, {bytes.begin(), bytes.end()}, kFullByte);
    }
    if (StartsWithNoCase(text, L"sc#")) return RgbColor(ColorSyntax::ScRgb, Numbers(Tokens(text.substr(3))), 1);
    return ContextColor(text);
}

bool CColorValue::IsWhite() const {
    // White is full light in the two RGB syntaxes but no ink in the others. The alpha is not
    // looked at, so a transparent white is white too.
    const double paper = syntax == ColorSyntax::Srgb ? kFullByte : syntax == ColorSyntax::ScRgb ? 1 : 0;
    if (syntax == ColorSyntax::NChannel && channels.size() <= kRgbChannels) return false;
    return std::ranges::all_of(channels, [&](double c) { return c == paper; });
}

bool CColorValue::SetBlack() {
    if (channels.size() > kCmykChannels) return false;
    std::ranges::fill(channels, 0);
    // Noughts are black in RGB; in CMYK they are bare paper, and the last channel, black, has to
    // be laid down in full.
    if (syntax == ColorSyntax::Cmyk) channels.back() = 1;
    return true;
}

std::wstring CColorValue::Format() const {
    if (syntax == ColorSyntax::Srgb) {
        // The alpha is written even if the source had none: "#FF0000" comes back as "#FFFF0000".
        // The namespace is spelt out because the member Format hides the free function.
        return orbelis::Format(L"#%02X%02X%02X%02X", int(alpha), int(channels[0]), int(channels[1]), int(channels[2]));
    }
    std::wstring text = orbelis::Format(L"%s%.2f", syntax == ColorSyntax::ScRgb ? L"sc#" : profile + L' ', alpha);
    for (const double channel : channels) text += orbelis::Format(L",%.2f", channel);
    return text;
}

}  // namespace orbelis::xps
