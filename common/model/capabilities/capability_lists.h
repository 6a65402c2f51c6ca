// The option lists of ModelCapabilities, for BuildModelCapabilities alone.
#pragma once

#include "common/datafile/data_file.h"
#include "common/model/capabilities/model_capabilities.h"

namespace orbelis {

/// Needs the feature settings and the tray table of `caps`. `bindingPositions` may be null.
void ReadCapabilityLists(const DataFileReader& file, const OptionTable* bindingPositions, ModelCapabilities& caps);

}  // namespace orbelis
