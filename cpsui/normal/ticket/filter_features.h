// What a ticket says for the XPS filters alone, which have neither the settings nor the model's data.
#pragma once

#include "cpsui/normal/ticket/converter/print_schema_converter.h"
#include "cpsui/normal/ticket/schema/element_writer.h"

namespace orbelis::plugin {

/// Whether the driver or the device makes booklets, covers, shifts and so on. Never fails the conversion.
void WriteFilterControls(const CDeviceDataModel& device, ElementWriter& ticket) noexcept;

/// The "...ForFilter" features: settings as they finally apply. A failure of either is the conversion's, and the
/// feature groups are then not written.
HRESULT WriteFilterFeatures(const CPrintSchemaConverter& converter, ElementWriter& ticket) noexcept;
HRESULT WriteFilterFeatureCapabilities(const CPrintSchemaConverter& converter, ElementWriter& capabilities) noexcept;

/// The measures of the model's A4 tab paper and then of its letter one, each replacing what the document said of it.
void WriteTabPaperInfo(const FeatureCatalog& catalog, ElementWriter& writer);

/// Whether the job is shown in the preview application before it is printed.
bool IsPreviewedJob(const CDeviceDataModel& device, const DocDMode& settings);

}  // namespace orbelis::plugin
