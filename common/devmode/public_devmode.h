// Carries the private settings into the public DEVMODE, for the thread's current model.
#pragma once

#include <windows.h>

#include "common/records/doc_dmode.h"

namespace orbelis {

/// Whether the settings' colour management reaches dmICMMethod and dmICMIntent. The device library's exports keep
/// both as their caller set them.
enum class IcmFields { Written, Kept };

/// The paper is named if it is the model's or one of the printer's own; with `withForms`, also a form of the spooler.
void UpdateCmnDModeArea(HANDLE printer, const DocDMode& settings, DEVMODEW& devMode, bool withForms = false,
                        IcmFields icm = IcmFields::Written);

}  // namespace orbelis
