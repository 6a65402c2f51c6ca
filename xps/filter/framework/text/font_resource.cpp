#include "xps/filter/framework/text/font_resource.h"

#include <algorithm>

#include "base/format.h"
#include "base/guard.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/text/font_file.h"
#include "xps/filter/framework/text/text_shaper.h"

namespace orbelis::xps {
namespace {

// The GUID in the name is the key of the obfuscation.
std::wstring NewFontPartName() {
    GUID guid;
    ThrowIfFailed(CoCreateGuid(&guid));
    wchar_t braced[39];
    StringFromGUID2(guid, braced, std::size(braced));
    return Format(L"/%.36s.odttf", braced + 1);
}

// Hinting fits each glyph to whole pixels, so that a text at a small size measures narrower than a reader draws it
// (an eighth at 12 points). Texts are therefore measured at no less than this size, and scaled down.
constexpr int kLeastMeasuredPoints = 144;

TextMeasure Scaled(const TextMeasure& measure, double factor) {
    return {{measure.extent.width * factor, measure.extent.height * factor},
            {measure.offset.x * factor, measure.offset.y * factor}};
}

}  // namespace

CFontResource::CFontResource(FontChoice font, int pointSize) : font_(std::move(font)) {
    if (font_.face.empty()) throw CXDException(E_INVALIDARG);
    CreateStyledFont(font_.face, font_.style, pointSize);
    subsettable_ = Guard(false, [this] { return DescribeSelectedFont().value_or(SelectedFont{}).subsettable; });
}

ShapedText CFontResource::ShapeText(std::wstring_view text, bool vertical) {
    ShapedText shaped = CTextShaper(Dc()).Shape(text, vertical);
    if (subsettable_) subset_.insert(shaped.glyphs.begin(), shaped.glyphs.end());
    return shaped;
}

TextMeasure CFontResource::Measure(std::wstring_view text, std::span<const GlyphIndex> glyphs, int pointSize,
                                   bool sideways, FontStyle style, Descent descent) {
    if (text.empty() || glyphs.empty()) throw CXDException(E_INVALIDARG);
    const int measuredSize = std::max(pointSize, kLeastMeasuredPoints);
    CreateStyledFont(font_.face, font_.style, measuredSize);
    // From the em of the font in the context to the em that the Glyphs element asks for.
    const int dpi = GetDeviceCaps(Dc(), LOGPIXELSY);
    const double factor =
        EmSizeOfPoints(pointSize) / (MulDiv(measuredSize, dpi, kPointsPerInch) * double{kPageUnitsPerInch} / dpi);
    const auto simulated = style != font_.style ? std::optional(style) : std::nullopt;
    if (!sideways) return Scaled(MeasureHorizontal(Dc(), text, glyphs, simulated, descent), factor);
    if (!verticalMetrics_) verticalMetrics_.emplace(ReadFontFile(Dc()));
    return Scaled(MeasureVertical(Dc(), *verticalMetrics_, glyphs, measuredSize, simulated), factor);
}

std::wstring CFontResource::GetResourceKey() const {
    std::wstring key = Format(L"%s_%d", font_.face, font_.style);
    if (!subset_.empty()) key.append(L"_").append(subset_.begin(), subset_.end());
    return key;
}

const std::wstring& CFontResource::Embed(CResourceCache& cache, IFixedPage& page) const {
    return cache.GetOrCreateResource<IPartFont>(page, GetResourceKey(), NewFontPartName,
                                                std::bind_front(&CFontResource::WriteFontPart, this));
}

// The bytes are the plain font: it is the pipeline that obfuscates them.
void CFontResource::WriteFontPart(IPartFont& part, IPrintWriteStream& stream) const {
    Bytes font = ReadFontFile(Dc());
    if (!subset_.empty()) font = CreateSubsetPackage(font, std::vector(subset_.begin(), subset_.end()));
    ThrowIfFailed(part.SetFontOptions(Font_Obfusticate));
    WriteBytes(stream, AsChars(font));
}

}  // namespace orbelis::xps
