// A colour as page markup writes it in a Fill, Stroke or Color attribute.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::xps {

enum class ColorSyntax { Srgb, ScRgb, Cmyk, NChannel };

/// Opens every ContextColor value, in any letter case; the profile follows it.
inline constexpr std::wstring_view kContextColorKeyword = L"ContextColor ";

struct CColorValue {
    ColorSyntax syntax = ColorSyntax::Srgb;
    double alpha = 1;  ///< this and the channels run to 255 in sRGB, and otherwise to 1
    std::vector<double> channels;
    std::wstring profile;  ///< "ContextColor" and the profile's name, as they were written

    /// For an n-channel colour only with five to eight inks, none of them laid down: three channels are as often red,
    /// green and blue, of which nought is black, and only the profile would tell.
    bool IsWhite() const;
    bool IsTransparent() const { return alpha == 0; }

    /// Keeps the alpha. False, with nothing changed, for five to eight inks, of which none is known to be black.
    bool SetBlack();

    std::wstring Format() const;
};

/// Nothing for a resource reference, or for any other text that is no sound colour.
std::optional<CColorValue> CreateColorFromString(std::wstring_view text);

inline bool IsColorAttribute(std::wstring_view name) {
    return name == L"Fill" || name == L"Stroke" || name == L"Color";
}

}  // namespace orbelis::xps
