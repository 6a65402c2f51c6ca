// A printer's device options, in its printer data, and the value that follows from them.
#pragma once

#include <windows.h>

#include <optional>

#include "common/records/dev_option.h"

namespace orbelis {

/// A shorter value is filled up with zeros. Nothing for a missing or a longer one; the model's default does not stand
/// in.
std::optional<DevOption> ReadDevOptionRecord(HANDLE printer);
bool WriteDevOptionRecord(HANDLE printer, const DevOption& options);

/// Printer data "LDCol": whether the device collates, which the DEVMODE's defaults follow.
bool ReadDeviceCollates(HANDLE printer);

/// Writes it for a printer of the current model with these options.
bool UpdateDeviceCollates(HANDLE printer, const DevOption& options);

}  // namespace orbelis
