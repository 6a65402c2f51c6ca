// The data file's part of a model's default DevOption: tray media, device-side settings and custom
// media names. What the file does not give keeps its built-in value.
#pragma once

#include <string_view>

#include "common/datafile/data_file.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/records/dev_option.h"

namespace orbelis {

void ReadDevOptionDefaults(const DataFileReader& file, const ModelCapabilities& capabilities,
                           std::string_view paperKeyword, DevOption& defaults);

}  // namespace orbelis
