// Builds the markup of one Glyphs element. It does no layout: the origin stays at (0, 0), a transform carries the
// position, and the reader takes the advances from the font. All texts are escaped here.
#pragma once

#include <string>
#include <string_view>

#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/text/text_item.h"

namespace orbelis::xps {

class CGlyphsWriter {
public:
    CGlyphsWriter(int emSizePoints, std::wstring_view fontUri, std::wstring_view text);

    /// With the item's size, text, glyphs, direction and simulated style.
    CGlyphsWriter(const TextItem& item, std::wstring_view fontUri);

    /// Throws CXDException(E_INVALIDARG) for a value that is no style.
    CGlyphsWriter& SetStyleSimulations(FontStyle style);
    CGlyphsWriter& SetIsSideways(bool sideways);
    CGlyphsWriter& Translate(double x, double y);
    CGlyphsWriter& SetFill(std::wstring_view brush);

    /// Throws CXDException(E_INVALIDARG), and leaves no indices, when the clusters need more glyphs than there are;
    /// E_POINTER, and keeps the indices it had, when there are no glyphs or no clusters.
    CGlyphsWriter& SetIndices(const ShapedText& shaped);

    std::wstring GetMarkup() const;

private:
    int emSizePoints_;
    std::wstring fontUri_;
    std::wstring text_;
    bool sideways_ = false;
    CMatrix transform_;
    std::wstring fillAttribute_;
    std::wstring styleAttribute_;
    std::wstring indicesAttribute_;
};

}  // namespace orbelis::xps
