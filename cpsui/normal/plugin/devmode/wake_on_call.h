// Wakes a sleeping device while an application prepares to print, which shows in the order of the core's DEVMODE calls:
// size, defaults, convert arms the wake-up, and the next conversion that follows a merge sends it.
#pragma once

#include "platform/print_oem.h"

namespace orbelis::plugin {

/// Call it for every DEVMODE call, with the printer's model bound. A failure is silent.
void WakeDeviceIfDue(DWORD mode, const OEMDMPARAM& param);

}  // namespace orbelis::plugin
