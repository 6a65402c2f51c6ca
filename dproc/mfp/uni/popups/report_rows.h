// The rows of the owner-drawn report list views of the overlay popups: each column's text a few pixels inside the
// column and clipped to it, in the list's own colours.
//
// The list view must have LVS_OWNERDRAWFIXED and its dialog must hand WM_DRAWITEM of it to PaintReportRow. Item -1,
// which a list view sends while it has no rows, draws only the focus rectangle.
#pragma once

#include <windows.h>

namespace orbelis::ui {

enum class RowBackground {
    Selection,    // the whole row in the highlight colour while selected, else in the list's text background
    Transparent,  // nothing: what the list view erased shows, and no row looks selected
};

void PaintReportRow(const DRAWITEMSTRUCT& item, RowBackground background);

}  // namespace orbelis::ui
