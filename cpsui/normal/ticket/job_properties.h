// Where a job comes from: the program, the printer, and what the filters need to find the user's settings and the
// preview application.
#pragma once

#include "common/device_data/device_data_model.h"
#include "cpsui/normal/ticket/schema/element_writer.h"

namespace orbelis::plugin {

void WriteJobProperties(const CDeviceDataModel& device, std::wstring_view printerName, const DocDMode& settings,
                        ElementWriter& ticket);

}  // namespace orbelis::plugin
