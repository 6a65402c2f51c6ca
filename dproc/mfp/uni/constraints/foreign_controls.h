// Shows the outcome of a pass in a window that is not of the dialog frame, such as one of the device library's. The
// item data of a list's entry is its OptionRecord*, or for a device option its value.
#pragma once

#include <windows.h>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/constraints/constraint_table.h"

namespace orbelis::ui {

void ShowForcedValue(HWND window, const ConstraintControl& control, int value);

/// Enables the control and its companions unless it is restricted.
void ShowRestriction(HWND window, const DialogControls& controls, const ConstraintControl& control, int changedId);

}  // namespace orbelis::ui
