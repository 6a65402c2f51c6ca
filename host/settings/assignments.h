// A printer's default settings with some of them changed by "KEY=VALUE", where KEY is a key of the settings file. A
// key that does not exist, or a value that the printer does not take, is thrown as std::runtime_error.
#pragma once

#include <string>
#include <vector>

#include "host/core/driver_core.h"

namespace orbelis::host {

using Assignments = std::vector<std::wstring>;

DevMode DevModeWith(DriverCore& core, const Assignments& texts);

/// What the plug-in gives, in UTF-8.
std::string TicketXmlWith(DriverCore& core, const Assignments& texts);
std::string TicketXmlOf(DriverCore& core, const DevMode& settings);
std::string CapabilitiesXmlOf(DriverCore& core);

}  // namespace orbelis::host
