// The public fields of a DEVMODE that follow from the private settings in more than one step.
#pragma once

#include <windows.h>

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

/// Whether the field that this DM_ flag names has a value that it may have, announced or not. Fields that are not
/// checked always have.
bool IsPublicFieldInRange(const DEVMODEW& devMode, DWORD field);

/// Whether every field that dmFields announces has a value that it may have.
bool IsPublicDevModeValid(const DEVMODEW* devMode);

void SyncDevModeColor(const ModelCapabilities& capabilities, const DocDMode& settings, DEVMODEW& devMode);

/// Answers whether dmDuplex changed. Not for a job whose duplex is hidden from Excel (IsExcelJob).
bool SyncDevModeDuplex(const ModelCapabilities& capabilities, const DocDMode& settings, DEVMODEW& devMode);

}  // namespace orbelis
