// The paper that an application asks for, by its code or by its size, as one that the printer has.
#pragma once

#include "cpsui/normal/plugin/plugin_model.h"

namespace orbelis::plugin {

/// Sets code, width and length of both the output and the settings.
void MergePaper(const BoundPrinter& printer, const DEVMODEW& input, DEVMODEW& output, DocDMode& settings);

}  // namespace orbelis::plugin
