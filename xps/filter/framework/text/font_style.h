// The style of a font, and the style that a reader is asked to simulate.
#pragma once

namespace orbelis::xps {

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}

constexpr bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
    if (bold) return italic ? FontStyle::BoldItalic : FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Regular;
}

}  // namespace orbelis::xps
