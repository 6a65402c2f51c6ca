// Carries the private settings into the public DEVMODE, for the thread's current model.
#pragma once

#include <windows.h>

#include "common/records/doc_dmode.h"

namespace orbelis {

/// The paper is named if it is the model's or one of the printer's own; with `withForms`, also a form of the spooler.
void UpdateCmnDModeArea(HANDLE printer, const DocDMode& settings, DEVMODEW& devMode, bool withForms = false);

}  // namespace orbelis
