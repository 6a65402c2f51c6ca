// The rows that several types of a page have in common. Those that its template lacks do nothing.
#pragma once

#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

// Stapling, punching and output. Give the page MarkFinisherConflicts as its onChecked. `onStapleChanged` runs when
// a change of the staple switch stands.
Rows FinishingRows(const Action& onStapleChanged = {});
void MarkFinisherConflicts(Dialog& page);

// Covers, interleaves and carbon copies. The three lists of modes show a picture of each mode.
Rows CoverRows();

// The same in parts, for the first type of the page: its separator pages come between the covers and the interleaves,
// and its tray labels stay usable while their lists are not.
enum class TrayLabels { FollowTheirLists, Stay };
Rows CoverSheetRows(TrayLabels labels);
Rows InterleaveRows(TrayLabels labels);
Rows CarbonCopyRows();

// The back cover of a booklet that the device makes comes from the front cover's tray.
bool SharesBookletCoverTray(Dialog& page);
void GiveBookletBackCoverTheFrontTray(Dialog& page);

// Covers from the post inserter. The actions run when a change of the front or the back switch stands.
Rows InserterRows(const Action& onFrontChanged = {}, const Action& onBackChanged = {});

// Fits for the opening of a Cover page. Transparencies go between the pages of one copy, so uncollated copies turn
// them off, except on the own block, whose program sends the copies. A page that lacks the list of their modes, as
// My Tab may, leaves them alone.
bool DropOhpUnlessCollated(Dialog& page);
// Carbon copies that are off take the printer's own order and trays, as the page comes to the front and as they are
// turned off.
bool ResetUnusedCarbonCopy(Dialog& page);

// Carbon copy is switched off, with a warning, when a change has left it without a tray for the copies.
void EndCarbonCopyWithoutTrays(Dialog& page);

// Resolution, toner save, compression, pattern and print with black of the quality pages. A chosen resolution also
// reaches the public fields and the driver core's own print-quality item, on the pages that the core hosts.
Rows QualityRows();

// What the other quality pages share of them. With `formsFollowClass` a change of the resolution's class lets go of
// the chosen overlay forms.
Combo ResolutionRow(bool formsFollowClass);
Combo CompressionRow();
Combo PatternRow();

// Toner save and print with black as the monochrome quality pages have them.
Rows MonochromeBlackRows();

// The colour setting, and the button that opens its details.
ListBox ColorSettingRow();
PopupButton ColorDetailRow();

// The image adjustment of monochrome printing.
PopupButton ImageAdjustmentRow();

// The colour adjustment of colour printing, and the fonts of every quality page.
PopupButton ColorAdjustmentRow();
PopupButton FontsRow();

// Of the copy-protection popups. What the device keeps is listed behind an asterisk, once its name is known.
Combo StampRow();
Combo BackPatternRow();
Combo CopyProtectOpRow(int comboId);

// Of copy security, whose stamps that the device keeps are numbered from 101.
Combo CopySecurityStampRow(int comboId);
Combo CopySecurityPatternRow(int comboId);

}  // namespace orbelis::ui
