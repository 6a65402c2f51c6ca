// The settings with which a printer's new documents start, for the thread's current model, and the public DEVMODE
// that goes with them, as the device library's Prc_ResetDocDMode hands them out.
#pragma once

#include <windows.h>

#include <optional>

#include "common/records/doc_dmode.h"

namespace orbelis {

struct ModelContext;

/// Puts the paper of the user's locale into the model's default settings: its code, size and margins, and the output
/// size when the output follows the paper. The device library builds its models without a paper of the locale, so
/// that the locale may change between two resets.
void ApplyLocaleDefaultPaper(ModelContext& model);

/// The first favourite setting that the printer was set up with, when it is stored whole.
std::optional<DocDMode> ReadFirstEasySetOemDev(HANDLE printer);

/// That favourite, else the model's defaults, without colour for a monochrome driver. `printer` may be null.
DocDMode GetDefaultDocSettings(HANDLE printer);

/// Attaches the model of the named printer, and fills the records that are given: the public fields only together
/// with the settings, which they are derived from. The settings come with the paper of the user's locale.
void GetDefaultDevModes(DEVMODEW* devMode, DocDMode* settings, const wchar_t* printerName);

}  // namespace orbelis
