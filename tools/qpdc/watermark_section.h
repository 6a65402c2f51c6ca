// The watermarks that come with a model.
#pragma once

#include "tools/qpdc/device_sections.h"

namespace orbelis::qpdc {

void AddWatermarks(DeviceSections& sections, const Node& watermarks);

}  // namespace orbelis::qpdc
