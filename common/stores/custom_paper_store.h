// The papers that were defined for a printer, in its printer data.
#pragma once

#include <windows.h>

#include <optional>

#include "common/records/custom_paper_data.h"

namespace orbelis {

/// With the count in range and the names terminated. Nothing when the value is missing or too long.
std::optional<CustomPaperData> ReadCustomPaperData(HANDLE printer);
bool WriteCustomPaperData(HANDLE printer, const CustomPaperData& papers);

}  // namespace orbelis
