// The sections of a settings text that hold the lists: "InterSheet1" to "InterSheet10", "Overlay" and "Watermark_...".
#pragma once

#include "common/settings/oem_dev_section.h"
#include "dproc/mfp/uni/settings/printer_lists.h"

namespace orbelis::ui {

/// Writes the lists that are present, or reads those that the switches ask for. Counts are cut to what a sheet holds.
void SerializeListSections(SectionMapper& mapper, CarriedLists& lists, const PresetSectionSwitches& switches);

}  // namespace orbelis::ui
