// A colour model may be installed with a monochrome driver, whose name ends in "Mono".
#pragma once

#include <windows.h>

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

/// False for a null printer.
bool IsMonoDriver(HANDLE printer);

/// Takes all colour out of the settings of a printer that has none, and answers whether it is such a printer.
bool ApplyMonoDriverSettings(const ModelCapabilities& capabilities, HANDLE printer, DocDMode& settings);

}  // namespace orbelis
