// The markup that puts a page of the job where its placement says. Pages stream through; none is held in memory.
#pragma once

#include <string>
#include <string_view>

#include "xps/filter/filters/layout/plan/page_placement.h"
#include "xps/filter/framework/markup/markup_writer.h"

namespace orbelis::xps {

/// The thickness of frames and borders.
inline constexpr double kBorderThickness = 0.32;

/// Path data.
std::wstring Outline(const Corners& corners);

/// Each leaves its start tag open; the caller ends the element.
void StartCanvas(CMarkupWriter& out, const PagePlacement& placement);
void StartStroke(CMarkupWriter& out, std::wstring_view colour, double thickness);

/// Replaces the page's markup: it takes the size of the frame, and its content goes into a Canvas.
void RewritePlaced(IFixedPage& page, const PagePlacement& placement);
/// The same into a new part. `trailer` follows the Canvas.
void CopyPlaced(IFixedPage& page, const PagePlacement& placement, std::string_view trailer, CMarkupWriter& out);
/// Only the Canvas, for a sheet.
void CopyAsCell(IFixedPage& page, const PagePlacement& placement, CMarkupWriter& out);

}  // namespace orbelis::xps
