// Posters and the driver's booklets are made from a spooled metafile. These take them out of the sheet's settings when
// there will be none, and answer whether they did. Nothing for a page on the own block. `settings` names another
// record to work on in their place.
#pragma once

#include "common/sheet/page_context.h"

namespace orbelis {

/// Also on a model without posters.
bool ResetPosterNupIfUnsupported(const PageContext* context, DocDMode* settings = nullptr);

bool ResetBookletIfUnsupported(const PageContext* context, DocDMode* settings = nullptr);

}  // namespace orbelis
