// What a ticket says for the XPS filters alone, which have neither the settings nor the model's data.
#pragma once

#include "cpsui/normal/ticket/converter/print_schema_converter.h"
#include "cpsui/normal/ticket/schema/element_writer.h"

namespace orbelis::plugin {

/// Whether the driver or the device makes booklets, covers, shifts and so on.
void WriteFilterControls(const CDeviceDataModel& device, ElementWriter& ticket);

/// The "...ForFilter" features: settings as they finally apply.
void WriteFilterFeatures(const CPrintSchemaConverter& converter, ElementWriter& ticket);
void WriteFilterFeatureCapabilities(const CPrintSchemaConverter& converter, ElementWriter& capabilities);

/// Whether the job is shown in the preview application before it is printed.
bool IsPreviewedJob(const CDeviceDataModel& device, const DocDMode& settings);

}  // namespace orbelis::plugin
