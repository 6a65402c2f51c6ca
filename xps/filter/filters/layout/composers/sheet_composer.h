// An N-up sheet. Cells that are never filled stay empty.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "xps/filter/filters/layout/composers/page_composer.h"
#include "xps/filter/filters/layout/plan/nup_grid.h"

namespace orbelis::xps {

class CSheetComposer final : public CPageComposer {
public:
    CSheetComposer(const NupGrid& grid, Resolution resolution)
        : CPageComposer(PagePlacement(grid.Sheet())), grid_(grid), resolution_(resolution) {}

    size_t Count() const { return cells_.size(); }
    bool IsComplete() const { return Count() == grid_.Capacity(); }

    /// Into the next cell of the grid. The sheet is taken to be upside down when its first page is to be; a later page
    /// that wants the other way is turned.
    void AddPage(std::unique_ptr<CPageComposer> page, const LayoutSettings& settings);

    /// For a caller that has its own arithmetic. Turns the page to the grid's orientation, and no further.
    void AddCell(std::unique_ptr<CPageComposer> page, const CellPlacement& cell, std::optional<NupBorder> border);
    void AddBlankCell();

    void WriteBody(CMarkupWriter& out) const override;
    void CopyResourcesTo(IFixedPage& page) const override;

private:
    void WriteFrameLines(CMarkupWriter& out) const;

    NupGrid grid_;
    Resolution resolution_;
    bool rotate180_ = false;
    std::vector<std::unique_ptr<CPageComposer>> cells_;  // null where blank
    std::vector<std::optional<NupBorder>> borders_;      // one for each cell
};

/// Starts the sheets of a run of N-up pages. The first sheet follows its first page, and the others lie the same way.
class NupRun {
public:
    std::unique_ptr<CSheetComposer> StartSheet(const LayoutSettings& firstPage, Resolution resolution);
    void End() { orientation_.reset(); }

private:
    std::optional<Orientation> orientation_;
};

}  // namespace orbelis::xps
