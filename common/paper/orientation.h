// Which way the sheet lies once N-up, booklet and combination have placed the pages on it. Orientations are the codes
// of nOrientation; any value but portrait counts as landscape.
#pragma once

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"
#include "common/records/option_values.h"

namespace orbelis {

enum class SheetOrientation { Unknown = -1, Portrait, Landscape };

/// nNup when several pages share a sheet; 0 for a single page and for a poster.
int EffectiveNup(const DocDMode& settings);

/// How a sheet of the settings' N-up lies for pages of this orientation. Unknown for an N-up that we do not know.
SheetOrientation GetNupSheetOrientation(int orientation, const DocDMode& settings);

/// The same for the settings' own orientation.
SheetOrientation GetSheetOrientationClassCore(const DocDMode& settings);

/// After N-up and the driver's booklet.
int GetNupOrientation(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);

/// After the device's combination as well.
int GetOutputOrientation(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);

}  // namespace orbelis
