// How VELDRW_G builds its models. Every export attaches its printer's model before it does anything else.
#pragma once

#include <windows.h>

#include "common/model/model_loader.h"

namespace orbelis::render {

extern const ModelLibrary kRenderLibrary;

/// Throws CXDException(E_FAIL) when the printer has no model, or one that cannot be built.
ModelContext& AttachModel(HANDLE printer);

}  // namespace orbelis::render
