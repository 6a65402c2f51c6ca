// What the device library's dialogs ask of the UI library: constraints, hints, tooltips, stop icons and popups.
//
// The UI library is loaded from this library's folder and its services are bound by name. Any of them may be
// missing, and then only its own effect is off: a dialog without the UI library shows its values and takes every
// change unchecked. The binding is one for the whole process and is renewed by every device dialog that opens; the
// colour settings popup lets go of it when it closes, and until the next one opens nothing is checked. UI thread only.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"

namespace orbelis::device {

// Loads the UI library and binds the constraint pass and the hints. False when the library is not there.
bool BindUiServices();
void ReleaseUiServices();

// A constraint pass for the change of `controlId`, or of the whole dialog for 0. True when the change is refused.
bool IsRefusedByConstraints(HWND dialog, HWND tooltip, int controlId);
void ShowHints(HWND dialog, const PageContext* context, int hintPage);

// Each of these does nothing, or answers null or true, while the UI library or its service is missing.
HWND CreateDialogTooltip(HWND dialog, HANDLE printer);
void StoreStopIconRects(HWND dialog, HANDLE printer);
bool DrawStopIcon(HWND dialog, const DRAWITEMSTRUCT& item, HANDLE printer);
bool IsDownloadManagerInstalled(HANDLE printer);

// The popup's result, or 0 when it could not be opened.
INT_PTR RunUiPopup(HWND parent, int templateId, DLGPROC procedure, const PageContext* context);

}  // namespace orbelis::device
