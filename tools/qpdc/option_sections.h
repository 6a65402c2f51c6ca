// Lists whose items carry a value. The section's name decides which record the driver expects.
#pragma once

#include "tools/qpdc/device_sections.h"

namespace orbelis::qpdc {

void AddOptionList(DeviceSections& sections, const Node& list);

/// The list "<name>OFF" 0, "<name>ON" 1, whose default the node gives.
void AddSwitch(DeviceSections& sections, const Node& setting);

/// "DeviceOption", and a section of values for each option.
void AddDeviceOptions(DeviceSections& sections, const Node& options);

}  // namespace orbelis::qpdc
