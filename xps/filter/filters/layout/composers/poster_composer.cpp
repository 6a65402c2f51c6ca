/*
 * Writes one page as a square of tiles, each a new fixed page. The source markup and the cut lines
 * are prepared once and serve all tiles, while placement, resources and sending are done for each
 * tile in turn. Without cut lines the trailer is empty.
 */
#include "xps/filter/filters/layout/composers/poster_composer.h"

#include "xps/filter/filters/layout/composers/page_markup.h"
#include "xps/filter/filters/layout/plan/page_adjustments.h"

namespace orbelis::xps {
namespace {

constexpr double kCutLineThickness = 0.16;
constexpr int kDashDots = 15;
constexpr int kGapDots = 30;

}  // namespace

// A tile that cannot be written or sent fails the job: a poster that came out with pieces missing would look printed.
void CPosterComposer::WritePage(PageSender& sender, const std::optional<CFilterTicket>& source,
                                const TicketChanges& changes) {
    const std::string cutLines =
        layout_.posterMarginLine ? BuildMarkup([this](CMarkupWriter& out) { WriteCutLines(out); }) : "";
    const SourceMarkup markup(Page(), true);
    const int tiles = layout_.TilesPerSide();
    for (int row = 0; row < tiles; ++row) {
        for (int column = 0; column < tiles; ++column) {
            // With two tiles a side, the sheets leave as column and row (0,0), (1,0), (0,1),
            // (1,1).
            PagePlacement tile = PosterTile(onOneSheet_, tiles, column, row);
            tile.AppendTransform(Placement().Transform());
            tile.ClipToContent();
            const auto sheet =
                sender.Parts().WriteFixedPage([&](CMarkupWriter& out) { markup.WritePlaced(tile, cutLines, out); });
            // The resources must be on the sheet before Send hands it on.
            CopyResourcesTo(*sheet.Get());
            sender.Send(*sheet.Get(), source, changes);
        }
    }
}

void CPosterComposer::WriteCutLines(CMarkupWriter& out) const {
    const auto length = [this](int dots) { return NumberToString(DotsToDip(dots, resolution_)); };
    StartStroke(out, L"#000000", kCutLineThickness);
    out.Attribute(L"StrokeDashArray", length(kDashDots) + L' ' + length(kGapDots));
    // The lines follow the content area of the unmoved frame, and as the trailer they lie outside
    // the tile's Canvas.
    out.Attribute(L"Data", Outline(CornersOf(DeflateRectByDots(Placement().Frame().content, resolution_))));
    out.EndElement();
}

}  // namespace orbelis::xps
