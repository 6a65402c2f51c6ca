// The rows that several types of a page have in common. Those that its template lacks do nothing.
#pragma once

#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

// Stapling, punching and output. Give the page MarkFinisherConflicts as its onChecked.
Rows FinishingRows();
void MarkFinisherConflicts(Dialog& page);

// Covers, interleaves and carbon copies. The three lists of modes show a picture of each mode.
Rows CoverRows();

// Covers from the post inserter.
Rows InserterRows();

// Fits for the opening of a Cover page.
bool DropOhpUnlessCollated(Dialog& page);
bool ResetUnusedCarbonCopy(Dialog& page);

// Resolution, toner save, compression, pattern and print with black of the Quality page. `tellCore` selects the
// resolution in the driver core's own item.
Rows QualityRows(const Action& tellCore);

// What the other quality pages share of them. With `formsFollowClass` a change of the resolution's class lets go of
// the chosen overlay forms.
Combo ResolutionRow(const Action& tellCore, bool formsFollowClass);
Combo CompressionRow();
Combo PatternRow();

// Toner save and print with black as the monochrome quality pages have them.
Rows MonochromeBlackRows();

// The colour setting, and the button that opens its details.
ListBox ColorSettingRow();
PopupButton ColorDetailRow();

// The image adjustment of monochrome printing.
PopupButton ImageAdjustmentRow();

// For the onMessage of the quality pages, which never keep the focus when they are left.
std::optional<INT_PTR> LeaveWhateverIsHeld(Dialog& page, UINT message, WPARAM wParam, LPARAM lParam);

// Of the copy-protection popups. What the device keeps is listed behind an asterisk, once its name is known.
Combo StampRow();
Combo BackPatternRow();
Combo CopyProtectOpRow(int comboId);

}  // namespace orbelis::ui
