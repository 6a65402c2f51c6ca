// "PaperSize" and "OutPaperSize". All metrics in dots and points, and the folded sizes, are derived
// from each paper's size and margin.
#pragma once

#include "tools/qpdc/device_sections.h"

namespace orbelis::qpdc {

void AddPapers(DeviceSections& sections, const Node& papers);

/// The `choices` that follow the original's size, then each of `papers` (which may be null).
void AddOutputPapers(DeviceSections& sections, const Node& choices, const Node* papers);

}  // namespace orbelis::qpdc
