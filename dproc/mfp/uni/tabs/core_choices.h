// The settings that the driver core knows too. Each function carries one from the dialog's settings into the public
// DEVMODE and into the core's option item; they serve as the OnStored of its row.
#pragma once

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

void PublishOrientation(Dialog& dialog);

// The paper's size must have been derived.
void PublishPaper(Dialog& dialog);

void PublishTray(Dialog& dialog);
void PublishMediaType(Dialog& dialog);
void PublishCopies(Dialog& dialog);
void PublishCollate(Dialog& dialog);
void PublishNup(Dialog& dialog);

// Nothing for a job whose duplex is hidden from Excel. The public field follows the settings as every conversion of
// the DEVMODE has it; the core's choice names the edge that the sheets turn about.
void PublishDuplex(Dialog& dialog);

// The colour matching of the system, the rendering intent, the TrueType fonts and the print quality: the core's items
// only, for settings that came in whole, as a preset's do. The system matches nothing until a colour setting asks.
void PublishColorAndQuality(Dialog& dialog);

}  // namespace orbelis::ui
