// Turns text into glyphs with Uniscribe. The context must keep its font while the shaper lives.
// Failures throw CXDException: E_HANDLE without a context, E_INVALIDARG for an empty text, or Uniscribe's own.
#pragma once

#include <windows.h>
#include <usp10.h>

#include <string_view>

#include "xps/filter/framework/text/shaped_text.h"

namespace orbelis::xps {

struct Coverage {
    bool hasMissingGlyph = false;
    int presentGlyphCount = 0;
};

using GlyphSubstitution = decltype(ScriptSubstituteSingleGlyph);

/// Null on a system that lacks it.
GlyphSubstitution* FindGlyphSubstitution();

class CTextShaper {
public:
    /// Without a substitution, vertical text keeps its horizontal forms.
    explicit CTextShaper(HDC dc, GlyphSubstitution* substitute = FindGlyphSubstitution());
    CTextShaper(const CTextShaper&) = delete;
    CTextShaper& operator=(const CTextShaper&) = delete;
    ~CTextShaper();

    /// A character that the font lacks gets its default glyph.
    ShapedText Shape(std::wstring_view text, bool vertical = false);

    Coverage GetCoverage(std::span<const GlyphIndex> glyphs);

private:
    ShapedText ShapeRun(std::wstring_view text, SCRIPT_ANALYSIS analysis);
    void SubstituteVerticalForms(std::span<GlyphIndex> glyphs);
    GlyphIndex VerticalFormOf(GlyphIndex glyph, OPENTYPE_TAG script, OPENTYPE_TAG language);

    HDC dc_;
    GlyphSubstitution* substitute_;
    SCRIPT_CACHE cache_ = nullptr;
};

}  // namespace orbelis::xps
