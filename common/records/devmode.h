// Finding and checking the DocDMode inside a DEVMODE. The DEVMODE must really be dmSize + dmDriverExtra bytes long;
// a record is found only when all of it lies within them.
#pragma once

#include <windows.h>

#include "common/records/doc_dmode.h"

namespace orbelis {

/// The first place in the private area with our signature and version; null without one, or without a DEVMODE.
const DocDMode* FindDocDModeInDevMode(const DEVMODEW* devMode);
DocDMode* FindDocDModeInDevMode(DEVMODEW* devMode);

/// The same, where the size word must be right as well.
const DocDMode* FindSizedDocDModeInDevMode(const DEVMODEW* devMode);
DocDMode* FindSizedDocDModeInDevMode(DEVMODEW* devMode);

/// Whether the private area is exactly as long as the driver core's own part and a DocDMode together.
bool HasDocDModeExtraSize(const DEVMODEW& devMode);

/// The full test: the size of the accompanying DEVMODE (if any), the header, the series and the page-description
/// language of the model's default record, and the checksum.
bool IsDocDModeValid(const DEVMODEW* devMode, const DocDMode& record, const DocDMode& modelDefault);

}  // namespace orbelis
