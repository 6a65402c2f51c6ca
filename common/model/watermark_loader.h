// Reads a model's watermarks and the fonts offered for them from the device data file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/datafile/data_file.h"
#include "common/model/model_context.h"

namespace orbelis {

/// The watermark as the file has it, its texts cut to their fields.
WatermarkRecord ReadWatermark(const DataFileReader& file, const qpd::WatermarkItem& item);

/// Replaces the faces by those of "WM_Font", if there is that section. Gives the default face.
std::optional<std::wstring> LoadFontFaceList(const DataFileReader& file, std::vector<std::wstring>& faces);

/// Fills FontFaceList, WatermarkPresets and DefaultWatermark. Needs the default settings.
void LoadWatermarks(const DataFileReader& file, ModelContext& model);

}  // namespace orbelis
