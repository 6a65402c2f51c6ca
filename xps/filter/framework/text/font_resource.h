// One font of a job. It shapes and measures the texts drawn with it, collects their glyphs, and embeds itself as an
// obfuscated font part, reduced to those glyphs when its licence allows. Failures throw CXDException.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "xps/filter/framework/pipeline/resource_cache.h"
#include "xps/filter/framework/text/font_dc.h"
#include "xps/filter/framework/text/freetype_face.h"
#include "xps/filter/framework/text/shaped_text.h"
#include "xps/filter/framework/text/text_measure.h"

namespace orbelis::xps {

class CFontResource : CFontDC {
public:
    CFontResource(FontChoice font, int pointSize);

    const std::wstring& GetFace() const { return font_.face; }
    FontStyle GetStyle() const { return font_.style; }
    bool IsSubsettable() const { return subsettable_; }

    /// The glyphs are part of every font part that is written from now on.
    ShapedText ShapeText(std::wstring_view text, bool vertical);

    /// A `style` other than the font's own is simulated. GDI+ must have been started.
    TextMeasure Measure(std::wstring_view text, std::span<const GlyphIndex> glyphs, int pointSize, bool sideways,
                        FontStyle style, Descent descent);

    /// Equal for two resources exactly when their font parts would be.
    std::wstring GetResourceKey() const;

    /// Attaches the font part to the page, writing it first if the job has none with these glyphs, and answers its
    /// name: the FontUri. Shape all texts of a job beforehand, and there is one part.
    const std::wstring& Embed(CResourceCache& cache, IFixedPage& page) const;

private:
    void WriteFontPart(IPartFont& part, IPrintWriteStream& stream) const;

    FontChoice font_;
    bool subsettable_ = false;
    std::set<GlyphIndex> subset_;  // stays empty for a font that must be embedded whole
    std::optional<CFreeTypeFace> verticalMetrics_;
};

}  // namespace orbelis::xps
