// The private escapes that programs can send to a device context of the printer. An escape whose buffer is too small
// answers 0 and does nothing; one that succeeds answers 1.
#pragma once

#include "common/exports/render_exports.h"

namespace orbelis::render {

enum Escape : ULONG {
    // In: a SettingsFileRequest. Out: the 32-bit result.
    kEscapeExportSettings = 10000,
    kEscapeImportSettings = 10001,
    kEscapeImportPersonalInfo = 10002,
    kEscapeDefaultSettings = 10003,

    kEscapeErrorMessage = 10004,  ///< In: such a result. Out: its ANSI text.

    kEscapeGetSettings = 0x10002,  ///< Out: the DocDMode.
    kEscapeGetJobState = 0x10003,  ///< Out: the RenderJobState.

    kEscapeSetDisabledFeatures = 0x3001A,  ///< In: a FeatureDisableRecord.
    kEscapeDropDisabledFeatures = 0x3001B,
    kEscapeDisableFeatures = 0x3001C,

    kEscapeSetOverlayForm = 0x40001,  ///< In: a handle, which the end of the document closes.

    // Beside kEscapeSuppressOutput, two more pairs of codes do the same. Out of a query: a BOOL.
    kEscapeIsOutputSuppressed = 0x40003,
    kEscapeSuppressOutput2 = 0x40030,
    kEscapeIsOutputSuppressed2 = 0x40031,
    kEscapeSuppressOutput3 = 0x40032,
    kEscapeIsOutputSuppressed3 = 0x40033,
};

struct SettingsFileRequest {
    char path[4096];
    char printerName[4096];
};

}  // namespace orbelis::render
