// Wakes the device behind a printer before a job, as far as the device and the model allow: by a wake-on-LAN packet
// through the device library, for a device on a wireless network that sleeps deeply and whose MAC address is known.
#pragma once

#include <windows.h>

#include "common/records/dev_option.h"

namespace orbelis {

/// 0 when the device was dealt with, 16 when it cannot be: no address, no device-communication library, or a web
/// interface older than version 5. Needs the printer's model attached.
int WakeDeviceForCall(HANDLE printer, const DevOption* devOption);

}  // namespace orbelis
