// What all pages of the document sheet have in common.
#pragma once

#include <initializer_list>
#include <vector>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

// For DialogDescriptor::panes, in the order in which their hooks see a message: the favourites, the lists that the
// pages share (built as the page opens, saved when the sheet applies), then the printer view.
std::vector<const Pane*> DocumentPanes();
// The same with the printer view before the lists, as the Basic tab has them.
std::vector<const Pane*> BasicPanes();

// For DialogDescriptor::locked: the picture, the favourites and the view button, then a page's own controls.
std::vector<int> LockedWithPanes(std::initializer_list<int> own);

// For Opening::fits: takes out what the printer cannot do, and turns the rest to the orientation.
bool FitOpeningSettings(Dialog& page);

// For Opening::fits of the pages that do not turn settings to the orientation: only takes out the poster and the
// booklet that the printer cannot make.
bool ResetUnsupportedLayouts(Dialog& page);

// Binding position, page order, booklet order and combination, after a change that may have turned the sheet.
bool FitToOrientation(Dialog& dialog);

// Staples and holes, after a change that may have moved the bound edge.
void FitFinishingToBinding(Dialog& page);

// While the zoom is automatic, gives it the value that fits the paper.
void FitZoom(Dialog& page);

// For DialogDescriptor::onDefaults, in place of checkAfterDefaults: when Defaults took anything, staples and holes
// follow the binding before and after a constraint pass, and the zoom fits the paper.
void SettleDefaults(Dialog& page);

}  // namespace orbelis::ui
