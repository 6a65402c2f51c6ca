// Turns the default items and range defaults of the device data file into a model's default
// document settings. What the file does not give keeps its built-in value.
#pragma once

#include <string_view>

#include "common/datafile/data_file.h"

namespace orbelis {

struct ModelContext;

/// Needs the model's capabilities. Beside `DocDModeDefault` it sets the per-page defaults, the font
/// faces, the cover option tables and the three n...Default fields of the capabilities.
void LoadDefaultDocSettings(ModelContext& model, const DataFileReader& file, std::string_view paperKeyword);

}  // namespace orbelis
