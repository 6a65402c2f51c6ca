/*
 * Divides a sheet into equal cells and works out where each page goes and which border lines are
 * drawn. The constructor settles the page's orientation first, since the shape of the grid and the
 * normalised order both depend on it. CellOf turns a page number into a cell, and PlacementOf and
 * FrameLines both build on it, so pages and lines keep to the same order.
 */
#include "xps/filter/filters/layout/plan/nup_grid.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace orbelis::xps {
namespace {

struct GridSize {
    int columns;
    int rows;
};

// For portrait pages, in the order of NupType.
constexpr std::array<GridSize, 5> kGrids{{{2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 4}}};

// Landscape pages swap the two counts: {3, 2} becomes 2 columns and 3 rows. The layout must have a
// type.
GridSize GridOf(const NupLayout& layout, Orientation pages) {
    const auto [columns, rows] = kGrids.at(static_cast<size_t>(layout.type.value()));
    return pages == Orientation::Portrait ? GridSize{columns, rows} : GridSize{rows, columns};
}

// Two cells know only forwards and backwards; a larger grid needs a corner to start from.
NupOrder NormalisedOrder(const NupLayout& layout, Orientation pages) {
    // Relies on the order of the enumerators: whatever comes before UpperLeft_Rows is raised to
    // it.
    if (layout.type != NupType::Up2) return std::max(layout.order, NupOrder::UpperLeft_Rows);
    if (layout.OrderClass() != NupOrder::RightToLeft) return NupOrder::UpperLeft_Rows;
    // Two portrait pages lie side by side, so backwards starts at the right; two landscape pages
    // are stacked, so it starts at the bottom.
    return pages == Orientation::Portrait ? NupOrder::UpperRight_Rows : NupOrder::BottomToTop;
}

// Takes the larger of the left and top margins for all four sides, and the smaller of the two
// ratios, so that a page fits both ways without distortion.
double CellFitScale(Size page, const PageFrame& sheet, int columns, int rows) {
    const double margins = 2 * std::max(sheet.content.x, sheet.content.y);
    return std::min((sheet.size.width - margins) / (columns * page.width),
                    (sheet.size.height - margins) / (rows * page.height));
}

}  // namespace

size_t PagesPerSheet(const NupLayout& layout) {
    const auto [columns, rows] = GridOf(layout, Orientation::Portrait);
    return static_cast<size_t>(columns * rows);
}

// `page_` is declared before the counts and the order, and so is ready when their initialisers
// read its orientation.
NupGrid::NupGrid(const NupLayout& layout, const PageFrame& sheet)
    : sheet_(sheet),
      page_(layout.IsSidewaysNup() ? sheet.Turned() : sheet),
      columns_(GridOf(layout, page_.orientation).columns),
      rows_(GridOf(layout, page_.orientation).rows),
      order_(NormalisedOrder(layout, page_.orientation)) {}

// `page` must be below Capacity(). With 3 columns and UpperRight_Rows, page 4 gets column 3 - 1 -
// 4 % 3 = 1 and row 4 / 3 = 1.
GridPoint NupGrid::CellOf(size_t page) const {
    const int n = static_cast<int>(page);
    switch (order_) {
        case NupOrder::BottomToTop: return {0, rows_ - 1 - n};
        case NupOrder::UpperLeft_Columns: return {n / rows_, n % rows_};
        case NupOrder::UpperRight_Columns: return {columns_ - 1 - n / rows_, n % rows_};
        case NupOrder::UpperRight_Rows: return {columns_ - 1 - n % columns_, n / columns_};
        default: return {n % columns_, n / columns_};
    }
}

// The page is scaled about the corner of its own content, which on a turned sheet is not where the sheet's content
// begins unless the paper's margins are the same each way: the cells are counted from the sheet's.
CellPlacement NupGrid::PlacementOf(size_t page) const {
    const double scale = CellFitScale(page_.size, sheet_, columns_, rows_);
    const Size cell{sheet_.content.width / columns_, sheet_.content.height / rows_};
    const Point start{sheet_.content.x - page_.content.x, sheet_.content.y - page_.content.y};
    const auto [column, row] = CellOf(page);
    return {scale,
            {start.x + column * cell.width + (cell.width - page_.content.width * scale) / 2,
             start.y + row * cell.height + (cell.height - page_.content.height * scale) / 2}};
}

std::vector<Line> NupGrid::FrameLines(std::span<const std::optional<NupBorder>> borders, Resolution resolution) const {
    std::vector<std::pair<GridPoint, NupBorder>> framed;
    for (size_t page = 0; page < borders.size(); ++page) {
        if (borders[page]) framed.emplace_back(CellOf(page), *borders[page]);
    }
    // Sorted by column, then row, so the order of the lines does not depend on the order in which
    // pages were placed.
    std::ranges::sort(framed);

    const Rect grid = DeflateRectByDots(sheet_.content, resolution);
    const auto locate = [&](GridPoint point) {
        return Point{grid.x + point.column * (grid.width / columns_), grid.y + point.row * (grid.height / rows_)};
    };
    std::set<std::pair<GridPoint, GridPoint>> seen;
    std::vector<Line> lines;
    for (const auto& [cell, border] : framed) {
        const auto [c, r] = cell;
        const std::array<GridPoint, 5> corners{{{c, r}, {c + 1, r}, {c + 1, r + 1}, {c, r + 1}, {c, r}}};
        for (size_t i = 1; i < corners.size(); ++i) {
            // Neighbours walk their common edge in opposite directions. Cell (0, 0) goes from (1,
            // 0) to (1, 1) and cell (1, 0) goes back; with the smaller point first, both give the
            // same key.
            const auto& [from, to] = std::minmax(corners[i - 1], corners[i]);
            // An edge is marked as seen even when it is not drawn. That hides nothing, since an
            // outer edge belongs to a single cell.
            if (seen.emplace(from, to).second && (border == NupBorder::Frame || !IsOuterEdge(from, to)))
                lines.push_back({locate(from), locate(to)});
        }
    }
    return lines;
}

// Expects the ends of one cell edge, which share either their column or their row.
bool NupGrid::IsOuterEdge(GridPoint from, GridPoint to) const {
    return from.column == to.column ? from.column == 0 || from.column == columns_ : from.row == 0 || from.row == rows_;
}

}  // namespace orbelis::xps
