// The cells of an N-up sheet: which page goes where, at what scale, and which lines run between them.
// Pages are numbered from 0 in the order in which they are placed. The layout must be one for which IsNup holds.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "xps/filter/filters/layout/plan/page_frame.h"

namespace orbelis::xps {

struct GridPoint {
    int column = 0;
    int row = 0;
    auto operator<=>(const GridPoint&) const = default;
};

struct Line {
    Point from;
    Point to;
    bool operator==(const Line&) const = default;
};

size_t PagesPerSheet(const NupLayout& layout);

class NupGrid {
public:
    NupGrid(const NupLayout& layout, const PageFrame& sheet);

    const PageFrame& Sheet() const { return sheet_; }
    /// What a page must be turned to before it is placed.
    const PageFrame& Page() const { return page_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    size_t Capacity() const { return static_cast<size_t>(columns_ * rows_); }

    GridPoint CellOf(size_t page) const;
    /// Centres the page's content in its cell.
    CellPlacement PlacementOf(size_t page) const;
    /// From the borders of the pages placed so far. An edge that two cells share is listed once.
    std::vector<Line> FrameLines(std::span<const std::optional<NupBorder>> borders, Resolution resolution) const;

private:
    bool IsOuterEdge(GridPoint from, GridPoint to) const;

    PageFrame sheet_;
    PageFrame page_;
    int columns_;
    int rows_;
    NupOrder order_;
};

}  // namespace orbelis::xps
