// What VELDRW_U adds to the common build and release of a model.
#pragma once

#include "common/model/model_loader.h"

namespace orbelis::ui {

extern const ModelLibrary kUiLibrary;

}  // namespace orbelis::ui
