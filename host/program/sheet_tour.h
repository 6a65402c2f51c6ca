// Walks through the printing preferences as a user would, to take a picture of each page and popup.
#pragma once

#include <string>
#include <vector>

#include "host/core/driver_core.h"

namespace orbelis::host {

/// Makes `folder` if need be, and answers the files written. A popup that the model or the settings do not allow is
/// left out. Nothing is applied.
std::vector<std::wstring> PhotographSheet(DriverCore& core, const DevMode& settings, const std::wstring& folder);

}  // namespace orbelis::host
