// The texts that a filter draws, by names of its own choosing, and their fonts. Keep one for the whole job: it starts
// GDI+ and touches fonts only when a text needs them, and what it hands out lives as long as it does.
//
//   const TextItem& item = texts.AddItem(L"TITLE", L"Draft", L"Arial", 48, FontStyle::Bold);
//   const TextMeasure box = texts.Measure(L"TITLE", Descent::Excluded);
//   CGlyphsWriter glyphs(item, texts.GetFontResource(L"TITLE").Embed(cache, page));
//   glyphs.SetFill(L"#808080").Translate(x + box.offset.x, y + box.extent.height);
//
// Failures throw CXDException: E_INVALIDARG for an empty name, text or face or a size outside 1..kMostPointSize,
// kNotFound for a name that was not added, E_PENDING when no font can be found.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdiplus_session.h"
#include "xps/filter/framework/text/font_finder.h"
#include "xps/filter/framework/text/font_resource.h"
#include "xps/filter/framework/text/text_item.h"

namespace orbelis::xps {

/// One resource for each face and style. Faces are compared without case.
class CFontRegistry {
public:
    /// Gives the item its font and its glyphs. Without a search, or after a failed one, the item's own face and style
    /// must be registered already.
    void AddTextItem(TextItem& item, bool searchFont);

    CFontResource& GetResourceForItem(const TextItem& item);

private:
    CFontResource& SelectFont(const TextItem& item, bool searchFont);

    std::optional<CFontSelection> selection_;
    std::map<std::wstring, CFontResource> resources_;
};

/// Ten thousand points, some 3.5 m: more than any paper, and little enough for a font and a Glyphs element.
inline constexpr int kMostPointSize = 10'000;

class CTextItemMap {
public:
    /// A name that is taken keeps its first item, whatever else is asked, here and in AddLineItem.
    const TextItem& AddItem(std::wstring_view name, std::wstring_view text, std::wstring_view face, int pointSize,
                            FontStyle style, bool sideways = false);

    /// One line of the parent's text, in the font that was found for the whole.
    const TextItem& AddLineItem(std::wstring_view name, const TextItem& parent, std::wstring_view text);

    bool Contains(std::wstring_view name) const { return items_.contains(name); }
    const TextItem& GetItem(std::wstring_view name) { return Require(name); }

    /// Keeps the longest start of the text whose whole clusters are within the limit, right to left too.
    /// E_INVALIDARG when that would leave nothing.
    void TruncateItem(std::wstring_view name, int maxGlyphs);

    const CFontResource& GetFontResource(std::wstring_view name) { return fonts_.GetResourceForItem(Require(name)); }

    /// The descent matters to horizontal text only.
    TextMeasure Measure(std::wstring_view name, Descent descent);

private:
    const TextItem& Add(std::wstring_view name, TextItem item, bool searchFont);
    TextItem& Require(std::wstring_view name);

    std::optional<CGdiplusSession> gdiplus_;
    CFontRegistry fonts_;
    std::map<std::wstring, TextItem, std::less<>> items_;
};

}  // namespace orbelis::xps
