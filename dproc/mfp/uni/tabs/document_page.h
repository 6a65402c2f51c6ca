// What all pages of the document sheet have in common.
#pragma once

#include <vector>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

// For DialogDescriptor::panes. The first builds the lists that the pages share, and saves them when the sheet applies.
std::vector<const Pane*> DocumentPanes();

// For Opening::fits: takes out what the printer cannot do, and turns the rest to the orientation.
bool FitOpeningSettings(Dialog& page);

// Binding position, page order, booklet order and combination, after a change that may have turned the sheet.
bool FitToOrientation(Dialog& dialog);

// Staples and holes, after a change that may have moved the bound edge.
void FitFinishingToBinding(Dialog& page);

// While the zoom is automatic, gives it the value that fits the paper.
void FitZoom(Dialog& page);

// For DialogDescriptor::onDefaults, in place of checkAfterDefaults.
void SettleDefaults(Dialog& page);

}  // namespace orbelis::ui
