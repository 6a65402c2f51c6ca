// Posters and the driver's booklets are made from a spooled metafile. These take them out of the sheet's settings when
// there will be none, and answer whether they did. Nothing for a page on the own block.
#pragma once

#include "common/sheet/page_context.h"

namespace orbelis {

/// Also on a model without posters.
bool ResetPosterNupIfUnsupported(const PageContext* context);

bool ResetBookletIfUnsupported(const PageContext* context);

}  // namespace orbelis
