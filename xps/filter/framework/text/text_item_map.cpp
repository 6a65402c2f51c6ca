/*
 * Keeps named texts together with the fonts that shape them. A new text goes through the font
 * registry, which picks a font, shapes the text with it and writes the outcome into the item
 * before the item is stored. From then on the item's face and style lead back to its font without
 * a second search. Items and font resources are map nodes, so references to them hold while others
 * are added.
 */
#include "xps/filter/framework/text/text_item_map.h"

#include "base/format.h"
#include "base/guard.h"
#include "base/text.h"
#include "platform/error_description.h"

namespace orbelis::xps {
namespace {

// Arial and ARIAL in bold both become arial_1.
std::wstring FontKey(std::wstring_view face, FontStyle style) {
    return Format(L"%s_%d", ToLower(face), style);
}

}  // namespace

void CFontRegistry::AddTextItem(TextItem& item, bool searchFont) {
    CFontResource& resource = SelectFont(item, searchFont);
    item.shaped = resource.ShapeText(item.text, item.sideways);
    // Must come before the next assignment: item.style is still the requested one here. A line
    // brings the style found for its parent instead, and has the parent's flag from the copy.
    if (resource.GetStyle() == FontStyle::Regular && item.style != FontStyle::Regular) item.simulate = true;
    item.style = resource.GetStyle();
    item.face = resource.GetFace();
}

CFontResource& CFontRegistry::SelectFont(const TextItem& item, bool searchFont) {
    const auto search = [&] {
        if (!selection_) selection_.emplace();
        return &selection_->Resolve(item.face, item.style, item.pointSize, item.text);
    };
    if (const FontChoice* found = searchFont ? Guard<const FontChoice*>(nullptr, search) : nullptr) {
        // Only the first item with this face and style creates the resource, with its own point
        // size; later sizes share it.
        return resources_.try_emplace(FontKey(found->face, found->style), *found, item.pointSize).first->second;
    }
    return GetResourceForItem(item);
}

CFontResource& CFontRegistry::GetResourceForItem(const TextItem& item) {
    const auto resource = resources_.find(FontKey(item.face, item.style));
    if (resource == resources_.end()) {
        constexpr std::size_t kShownLength = 40;
        const std::wstring_view face = item.face;
        ThrowDescribed(E_PENDING, Format(L"the font \"%s%s\" is not found", face.substr(0, kShownLength),
                                         face.size() > kShownLength ? L"..." : L""));
    }
    return resource->second;
}

const TextItem& CTextItemMap::AddItem(std::wstring_view name, std::wstring_view text, std::wstring_view face,
                                      int pointSize, FontStyle style, bool sideways) {
    return Add(name, {std::wstring(text), std::wstring(face), pointSize, style, style, sideways}, true);
}

const TextItem& CTextItemMap::AddLineItem(std::wstring_view name, const TextItem& parent, std::wstring_view text) {
    TextItem line = parent;
    line.text = text;
    return Add(name, std::move(line), false);
}

const TextItem& CTextItemMap::Add(std::wstring_view name, TextItem item, bool searchFont) {
    if (name.empty() || item.text.empty() || item.face.empty()) throw CXDException(E_INVALIDARG);
    // Comes before the check of the size, so a taken name is answered even with a size that would
    // be refused.
    if (Contains(name)) return Require(name);
    if (item.pointSize < 1 || item.pointSize > kMostPointSize) throw CXDException(E_INVALIDARG);
    // The item is stored only after this, so a failure here leaves the name free.
    fonts_.AddTextItem(item, searchFont);
    return items_.emplace(name, std::move(item)).first->second;
}

void CTextItemMap::TruncateItem(std::wstring_view name, int maxGlyphs) {
    TextItem& item = Require(name);
    if (maxGlyphs >= std::ssize(item.shaped.glyphs)) return;
    TextStart start = FindTextStart(item.shaped, maxGlyphs);
    if (start.shaped.glyphs.empty()) throw CXDException(E_INVALIDARG);
    // Text and glyphs must shrink together. The font is not told, so the glyphs cut off stay in
    // what it has collected.
    item.text.resize(start.codeUnits);
    item.shaped = std::move(start.shaped);
}

TextMeasure CTextItemMap::Measure(std::wstring_view name, Descent descent) {
    const TextItem& item = Require(name);
    if (!gdiplus_) gdiplus_.emplace();
    // Without simulation this is the font's own style, for which nothing is added.
    return fonts_.GetResourceForItem(item).Measure(item.text, item.shaped.glyphs, item.pointSize, item.sideways,
                                                   item.simulate ? item.requestedStyle : item.style, descent);
}

TextItem& CTextItemMap::Require(std::wstring_view name) {
    const auto item = items_.find(name);
    if (item == items_.end()) throw CXDException(name.empty() ? E_INVALIDARG : kNotFound);
    return item->second;
}

}  // namespace orbelis::xps
