// The rows of the owner-drawn report list views of the overlay and form popups: each column's text inside the column
// and clipped to it, in the list's own colours.
//
// The list view must have LVS_OWNERDRAWFIXED and its dialog must hand WM_DRAWITEM of it to a painter here. Item -1,
// which a list view sends while it has no rows, draws only the focus rectangle.
#pragma once

#include <windows.h>

namespace orbelis::ui {

enum class RowBackground {
    Selection,    // the whole row in the highlight colour while selected, else in the list's text background
    Transparent,  // nothing: what the list view erased shows, and no row looks selected
};

// The height of such rows for the one that the list view proposes for its font: tall rows of a large font lose some
// of their padding, short ones are as tall as an icon.
UINT ReportRowHeight(UINT proposed);

// The texts a few pixels inside their columns and below the row's top; column 0's from its label.
void PaintReportRow(const DRAWITEMSTRUCT& item, RowBackground background);

// Rows of entries that the device may hold: a marked row starts with the device's mark, and column 0's text of every
// row comes after the mark's place. The texts are a quarter of the dialog's base width inside their columns and
// centred in the row's height; a disabled list shows its rows in the face and grey colours.
void PaintDeviceEntryRow(const DRAWITEMSTRUCT& item, bool marked);

}  // namespace orbelis::ui
