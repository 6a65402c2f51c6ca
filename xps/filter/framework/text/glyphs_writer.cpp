/*
 * Collects the attributes of a Glyphs element as ready strings and puts them together in one piece
 * of markup. The setters can be called in any order; a repeated one replaces what it set before,
 * except Translate, which works on the transform that is already there. GetMarkup changes nothing,
 * so one writer can give several elements that differ in fill or position.
 */
#include "xps/filter/framework/text/glyphs_writer.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_escape.h"
#include "xps/filter/framework/text/text_measure.h"

namespace orbelis::xps {
namespace {

// Indexed by the value of FontStyle, so the order must follow the enum; Regular has no attribute.
constexpr std::wstring_view kStyleAttributes[] = {
    L"",
    LR"(StyleSimulations="BoldSimulation")",
    LR"(StyleSimulations="ItalicSimulation")",
    LR"(StyleSimulations="BoldItalicSimulation")",
};

// What XML cannot hold is replaced, not dropped: the cluster map counts it.
std::wstring EscapeUnicodeString(std::wstring_view text) {
    constexpr wchar_t kReplacement = L'\xFFFD';
    const auto isForbidden = [](wchar_t c) {
        return c > kReplacement || (c < L' ' && c != L'\t' && c != L'\n' && c != L'\r');
    };
    std::wstring withoutLoneSurrogates = FromUtf8(ToUtf8(text));
    std::ranges::replace_if(withoutLoneSurrogates, isForbidden, kReplacement);
    // A leading brace would be read as the start of a markup extension; an empty pair in front
    // makes it plain text: {a} becomes {}{a}.
    return (text.starts_with(L'{') ? L"{}" : L"") + EscapeXmlText(withoutLoneSurrogates);
}

}  // namespace

CGlyphsWriter::CGlyphsWriter(int emSizePoints, std::wstring_view fontUri, std::wstring_view text)
    : emSizePoints_(emSizePoints), fontUri_(fontUri), text_(text) {}

CGlyphsWriter::CGlyphsWriter(const TextItem& item, std::wstring_view fontUri)
    : CGlyphsWriter(item.pointSize, fontUri, item.text) {
    SetIndices(item.shaped).SetIsSideways(item.sideways);
    // The requested style may differ from the found one without being simulated, so the flag
    // decides and not a comparison.
    if (item.simulate) SetStyleSimulations(item.requestedStyle);
}

CGlyphsWriter& CGlyphsWriter::SetStyleSimulations(FontStyle style) {
    const auto index = static_cast<std::size_t>(style);
    if (index >= std::size(kStyleAttributes)) throw CXDException(E_INVALIDARG);
    styleAttribute_ = kStyleAttributes[index];
    return *this;
}

CGlyphsWriter& CGlyphsWriter::SetIsSideways(bool sideways) {
    sideways_ = sideways;
    return *this;
}

CGlyphsWriter& CGlyphsWriter::Translate(double x, double y) {
    transform_.Translate(x, y);
    return *this;
}

CGlyphsWriter& CGlyphsWriter::SetFill(std::wstring_view brush) {
    fillAttribute_ = Format(LR"(Fill="%s")", EscapeXmlText(brush));
    return *this;
}

CGlyphsWriter& CGlyphsWriter::SetIndices(const ShapedText& shaped) {
    // An element with neither indices nor text could not be read; the indices it had stay.
    if (shaped.glyphs.empty() || shaped.clusters.empty()) throw CXDException(E_POINTER);
    // Emptied before the loop, which can throw halfway.
    indicesAttribute_.clear();
    std::wstring indices;
    auto glyph = shaped.glyphs.begin();
    for (const auto& [codeUnits, glyphs] : shaped.clusters) {
        if (!indices.empty()) indices += L';';
        // A cluster of one code unit and one glyph needs no prefix. Clusters of 1:1, 2:1 and 1:2
        // over the glyphs 5, 6, 7, 8 give 5;(2:1)6;(1:2)7;8.
        if (codeUnits > 1 || glyphs > 1) indices += Format(L"(%d:%d)", codeUnits, glyphs);
        for (int i = 0; i < glyphs; ++i) {
            if (glyph == shaped.glyphs.end()) throw CXDException(E_INVALIDARG);
            indices += Format(i == 0 ? L"%d" : L";%d", *glyph++);
        }
    }
    indicesAttribute_ = Format(LR"(Indices="%s")", indices);
    return *this;
}

std::wstring CGlyphsWriter::GetMarkup() const {
    const std::wstring origin = NumberToString(0);
    // The points become 1/96 inch here: 48 are written as 64.
    return Format(
        LR"(<Glyphs %s FontUri="%s" %s FontRenderingEmSize="%d" OriginX="%s" OriginY="%s" IsSideways="%s" )"
        LR"(%s %s UnicodeString="%s" />)",
        fillAttribute_, EscapeXmlText(fontUri_), transform_.ToRenderTransform(), EmSizeOfPoints(emSizePoints_), origin,
        origin, sideways_ ? L"true" : L"false", styleAttribute_, indicesAttribute_, EscapeUnicodeString(text_));
}

}  // namespace orbelis::xps
