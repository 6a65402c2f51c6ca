#include "xps/filter/filters/tab/tab_drawing.h"

#include <numeric>

#include "base/encoding.h"
#include "base/format.h"
#include "platform/msxml.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/text/glyphs_writer.h"

namespace orbelis::xps {
namespace {

constexpr int kMostGlyphs = 100;

// The item after the last line is the whole text, for which the font is chosen.
std::wstring ItemName(const TabEntry& entry, size_t line) {
    return Format(L"TAB_%d_%d", entry.id, line);
}

// The page's content clip goes across first, the tab strip down its left edge first.
enum class Winding { AcrossFirst, DownFirst };

std::wstring Outline(const Rect& rect, Winding winding = Winding::AcrossFirst) {
    const auto corner = [&](int right, int bottom) {
        return ToString(Point{rect.x + right * rect.width, rect.y + bottom * rect.height});
    };
    return winding == Winding::AcrossFirst
               ? Format(L"M %s L %s L %s L %s Z", corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1))
               : Format(L"M %s L %s L %s L %s Z", corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

std::wstring BuildMarkup(const TabEntry& entry, const TabLayout& layout, CTextItemMap& texts,
                         std::wstring_view fontUri) {
    std::vector<TextMeasure> lines;
    std::vector<TextMeasure> ascents;
    for (size_t i = 0; i < entry.tab.lines.size(); ++i) {
        lines.push_back(texts.Measure(ItemName(entry, i), Descent::Included));
        ascents.push_back(texts.Measure(ItemName(entry, i), Descent::Excluded));
    }
    const TextBlock block = PlanTextBlock(entry.tab, layout.tab, lines, ascents);
    std::wstring glyphs;
    for (size_t i = 0; i < lines.size(); ++i) {
        CGlyphsWriter line(texts.GetItem(ItemName(entry, i)), fontUri);
        glyphs += line.SetFill(entry.tab.color).Translate(block.origins[i].x, block.origins[i].y).GetMarkup();
    }
    const std::wstring strip = Format(LR"(<Canvas Clip="%s"><Canvas RenderTransform="%s">%s</Canvas></Canvas>)",
                                      Outline(layout.strip, Winding::DownFirst), block.transform.ToString(), glyphs);
    const std::wstring markup = layout.toSheet.IsIdentity()
                                    ? strip
                                    : Format(L"<Canvas %s>%s</Canvas>", layout.toSheet.ToRenderTransform(), strip);
    // The tab goes onto the page as the XML services write it back, so that markup they cannot read fails the page
    // instead of reaching the printer.
    const auto document = LoadDomDocument(ToUtf8(markup));
    ComPtr<IXMLDOMElement> root;
    ThrowIfFailed(document->get_documentElement(&root));
    return XmlTextOf(root.Get());
}

}  // namespace

void RegisterTabTexts(const TabEntry& entry, CTextItemMap& texts) {
    const TabTextSettings& tab = entry.tab;
    if (tab.lines.empty()) return;
    const TextItem& whole = texts.AddItem(
        ItemName(entry, tab.lines.size()), std::accumulate(tab.lines.begin(), tab.lines.end(), std::wstring()),
        tab.fontName, tab.fontSize, tab.style, tab.orientation == TabOrientation::Vertical);
    for (size_t i = 0; i < tab.lines.size(); ++i) {
        texts.AddLineItem(ItemName(entry, i), whole, tab.lines[i]);
        texts.TruncateItem(ItemName(entry, i), kMostGlyphs);
    }
}

void DrawTabSheet(IFixedPage& page, const TabEntry& entry, const TabLayout& layout, CTextItemMap& texts,
                  CResourceCache& resources) {
    std::wstring tab;
    if (!entry.tab.lines.empty()) {
        tab = BuildMarkup(entry, layout, texts, texts.GetFontResource(ItemName(entry, 0)).Embed(resources, page));
    }
    const bool hasContent = !entry.IsBlankSheet();
    const auto resize = [&](MarkupElement& element) {
        if (!element.IsRoot()) return;
        element.Set(L"Width", NumberToString(layout.page.width));
        element.Set(L"Height", NumberToString(layout.page.height));
        if (element.Find(L"ContentBox")) element.Set(L"ContentBox", ToString(layout.contentBox));
    };
    const auto openClip = [&](CMarkupWriter& out, const MarkupElement&) {
        if (hasContent) out.StartElement(L"Canvas").Attribute(L"Clip", Outline(layout.contentClip));
    };
    const auto addTab = [&](CMarkupWriter& out) {
        if (hasContent) out.EndElement();
        out.Write(tab);
    };
    // Inside the clip, the page's resources become the clip's own: left as the page's, they would stand where no page
    // markup may hold them, and the sheet could not be printed.
    RewritePage(page,
                {.element = resize, .rootStart = openClip, .contentEnd = addTab, .resourcesToCanvas = hasContent});
}

}  // namespace orbelis::xps
