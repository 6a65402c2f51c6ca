// The size of a text as it will print from its Glyphs element, with what a reader adds for a simulated style.
// The context must have the text's font selected, and GDI+ must have been started. Failures throw CXDException.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/text/font_style.h"
#include "xps/filter/framework/text/freetype_face.h"

namespace orbelis::xps {

/// In 1/96 inch. Width and x run along the writing direction, for sideways text too; height and y across it.
struct TextMeasure {
    Size extent;
    Point offset;  ///< where the glyphs begin inside the extent
};

enum class Descent { Included, Excluded };

/// A page's unit and a font's point, each per inch.
constexpr int kPageUnitsPerInch = 96;
constexpr int kPointsPerInch = 72;

/// Whole units: 10 points are 13.
inline int EmSizeOfPoints(int pointSize) {
    return MulDiv(pointSize, kPageUnitsPerInch, kPointsPerInch);
}

/// `glyphs` must not be empty. Simulating Regular fails with E_FAIL.
TextMeasure MeasureHorizontal(HDC dc, std::wstring_view text, std::span<const GlyphIndex> glyphs,
                              std::optional<FontStyle> simulated, Descent descent);

TextMeasure MeasureVertical(HDC dc, CFreeTypeFace& face, std::span<const GlyphIndex> glyphs, int pointSize,
                            std::optional<FontStyle> simulated);

}  // namespace orbelis::xps
