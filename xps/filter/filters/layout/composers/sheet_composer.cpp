/*
 * Gathers pages into the cells of a grid and writes them as one sheet, the Canvas of each page
 * inside that of the sheet. cells_ and borders_ grow together, so an index means the same cell in
 * both, and Count() is the index of the next cell. NupRun makes the sheets and remembers how they
 * lie.
 */
#include "xps/filter/filters/layout/composers/sheet_composer.h"

#include "xps/filter/filters/layout/composers/page_markup.h"

namespace orbelis::xps {

void CSheetComposer::AddPage(std::unique_ptr<CPageComposer> page, const LayoutSettings& settings) {
    if (cells_.empty()) rotate180_ = settings.rotate180;
    // If the first page is not rotated and the third is, only the third is turned here.
    if (settings.rotate180 != rotate180_) page->Placement().Rotate180();
    AddCell(std::move(page), grid_.PlacementOf(Count()), settings.nup.border);
}

void CSheetComposer::AddCell(std::unique_ptr<CPageComposer> page, const CellPlacement& cell,
                             std::optional<NupBorder> border) {
    if (IsComplete()) throw CXDException(E_FAIL);
    if (page->GetOrientation() != grid_.Page().orientation) page->Placement().Rotate90();
    page->Placement().Place(cell);
    cells_.push_back(std::move(page));
    borders_.push_back(border);
}

void CSheetComposer::AddBlankCell() {
    if (IsComplete()) throw CXDException(E_FAIL);
    cells_.emplace_back();
    borders_.emplace_back();
}

void CSheetComposer::WriteBody(CMarkupWriter& out) const {
    StartCanvas(out, Placement());
    for (const auto& cell : cells_) {
        if (cell) cell->WriteBody(out);
    }
    // Written after the cells, the lines paint over the pages; inside the Canvas, they share the
    // sheet's transform.
    WriteFrameLines(out);
    out.Write({}).EndElement();
}

void CSheetComposer::CopyResourcesTo(IFixedPage& page) const {
    for (const auto& cell : cells_) {
        if (cell) cell->CopyResourcesTo(page);
    }
}

void CSheetComposer::WriteFrameLines(CMarkupWriter& out) const {
    std::wstring data;
    for (const auto& [from, to] : grid_.FrameLines(borders_, resolution_))
        data += L"M " + ToString(from) + L" L " + ToString(to) + L' ';
    if (data.empty()) return;
    StartStroke(out, L"#000000", kBorderThickness);
    out.Attribute(L"Data", data).EndElement();
}

std::unique_ptr<CSheetComposer> NupRun::StartSheet(const LayoutSettings& firstPage, Resolution resolution) {
    // Set once and kept until End(): a sheet begun later by a landscape page still lies upright if
    // the run began so.
    if (!orientation_)
        orientation_ = firstPage.nup.IsSidewaysNup() ? Opposite(firstPage.orientation) : firstPage.orientation;
    const NupGrid grid(firstPage.nup, FrameOf(firstPage.paper.output, *orientation_, resolution));
    return std::make_unique<CSheetComposer>(grid, resolution);
}

}  // namespace orbelis::xps
