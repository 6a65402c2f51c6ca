// The markup that puts a page of the job where its placement says. Pages stream through; none is held in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "xps/filter/filters/layout/composers/page_splice.h"
#include "xps/filter/filters/layout/plan/page_placement.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/markup/markup_writer.h"

namespace orbelis::xps {

/// The thickness of frames and borders.
inline constexpr double kBorderThickness = 0.32;

/// Path data.
std::wstring Outline(const Corners& corners);

/// Each leaves its start tag open; the caller ends the element.
void StartCanvas(CMarkupWriter& out, const PagePlacement& placement);
void StartStroke(CMarkupWriter& out, std::wstring_view colour, double thickness);

/// The markup of a page of the job, read once for the copies that are made of it, or streamed when it is large.
class SourceMarkup {
public:
    /// With `moves`, the copies go into other parts.
    SourceMarkup(IFixedPage& page, bool moves);

    /// A whole page: it takes the size of the frame, and its content goes into a Canvas. `trailer` follows the Canvas.
    void WritePlaced(const PagePlacement& placement, std::string_view trailer, CMarkupWriter& out) const;
    /// Only the Canvas, for a sheet.
    void WriteCell(const PagePlacement& placement, CMarkupWriter& out) const;

private:
    void Copy(CMarkupWriter& out, MarkupHooks hooks) const;

    IFixedPage& page_;
    std::optional<std::string> markup_;  // none for a page too large to hold
    std::wstring movedFrom_;             // empty when the copies stay in the page's part
    std::optional<SplicedPage> spliced_;
};

/// Replaces the page's markup by its placed copy.
void RewritePlaced(IFixedPage& page, const PagePlacement& placement);
/// Only the Canvas, for a sheet.
void CopyAsCell(IFixedPage& page, const PagePlacement& placement, CMarkupWriter& out);

}  // namespace orbelis::xps
