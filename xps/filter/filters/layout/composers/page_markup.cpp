#include "xps/filter/filters/layout/composers/page_markup.h"

#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {
namespace {

MarkupHooks WholePageHooks(const PagePlacement& placement, std::string_view trailer) {
    const auto resize = [&frame = placement.Frame()](MarkupElement& element) {
        if (!element.IsRoot()) return;
        element.Set(L"Width", NumberToString(frame.size.width));
        element.Set(L"Height", NumberToString(frame.size.height));
        element.Set(L"ContentBox", ToString(frame.content));
    };
    return {
        .element = resize,
        .rootStart = [&placement](CMarkupWriter& out, const MarkupElement&) { StartCanvas(out, placement); },
        .contentEnd = [trailer](CMarkupWriter& out) { out.Write({}).EndElement().Write(L"\n").WriteUtf8(trailer); },
        .resourcesToCanvas = true,
    };
}

// New parts lie at the root of the package, where relative references would lead nowhere.
void CopyToNewPart(IFixedPage& page, CMarkupWriter& out, MarkupHooks hooks) {
    hooks.element = [editRoot = std::move(hooks.element), name = GetPartName(page)](MarkupElement& element) {
        element.IsRoot() ? editRoot(element) : MakeReferencesAbsolute(element, name);
    };
    CopyMarkup(page, out, hooks);
}

}  // namespace

std::wstring Outline(const Corners& corners) {
    std::wstring data;
    for (const Point corner : corners) data.append(data.empty() ? L"M " : L" L ").append(ToString(corner));
    return data.append(L" z");
}

void StartCanvas(CMarkupWriter& out, const PagePlacement& placement) {
    out.StartElement(L"Canvas");
    if (!placement.Transform().IsIdentity()) out.Attribute(L"RenderTransform", placement.Transform().ToString());
    out.Attribute(L"Clip", Outline(placement.Clip()));
}

void StartStroke(CMarkupWriter& out, std::wstring_view colour, double thickness) {
    out.StartElement(L"Path").Attribute(L"Stroke", colour).Attribute(L"StrokeThickness", thickness);
}

void RewritePlaced(IFixedPage& page, const PagePlacement& placement) {
    RewritePage(page, WholePageHooks(placement, {}));
}

void CopyPlaced(IFixedPage& page, const PagePlacement& placement, std::string_view trailer, CMarkupWriter& out) {
    CopyToNewPart(page, out, WholePageHooks(placement, trailer));
}

void CopyAsCell(IFixedPage& page, const PagePlacement& placement, CMarkupWriter& out) {
    const auto startCell = [&placement](CMarkupWriter& cell, const MarkupElement& root) {
        StartCanvas(cell, placement);
        root.WritePrefixDeclarations(cell);
    };
    CopyToNewPart(page, out,
                  {.element = &MarkupElement::Unwrap,
                   .rootStart = startCell,
                   .contentEnd = [](CMarkupWriter& cell) { cell.Write({}).EndElement(); },
                   .resourcesToCanvas = true});
}

}  // namespace orbelis::xps
