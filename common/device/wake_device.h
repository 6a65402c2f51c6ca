// Wakes the device behind a printer when a program prepares to print, as far as the device and the model allow. A
// device on the network whose web interface is of version 5 or later is called through that interface while its
// wake-up check ("ChkWakeUpDevice") is on; one on a wireless network that sleeps deeply takes a wake-on-LAN packet
// through the device library too, when its MAC address is known and the model wakes it so. At most once in 3,000 ms
// for a printer: common/device/wake_on_call.h. Needs the printer's model attached.
#pragma once

#include <windows.h>

#include "common/model/capabilities/device_options.h"
#include "common/records/dev_option.h"

namespace orbelis {

/// What the wake-on-LAN settings of the device options decide.
enum class WakeSetting {
    WakeOnLan,  ///< a magic packet ("OpWLAN_ErpRet")
    WakeUp,     ///< the web interface's wake-up ("ChkWakeUpDevice")
};

/// Both need "ChkWakeUpDevice" on and a network setting that the device can have; the packet also the wireless
/// network's deep sleep that wakes by one, and a known MAC address.
bool GetWlanWakeSetting(const DevOption& devOption, const DeviceOptionList& options, WakeSetting setting,
                        bool macKnown);

/// 0 when the device was dealt with (a printer on USB needs nothing), 16 when it cannot be: no address, no
/// device-communication library, or a web interface older than version 5.
int WakeDeviceForCall(HANDLE printer, const DevOption* devOption);

/// Asks a device that wakes on SNMP requests whether it is awake, for the output methods that reach it at once (0, 8
/// and 10), where the model says so. Its answer does not matter.
void QueryNetWakeupForEvent(HANDLE printer, const char* address, int outputMethod);

/// Which capability check of a job's start wakes the device: the ordinary one leaves the SNMP query out while the
/// preview application prints; the check of a job that goes through the preview asks in every program.
enum class JobCheck { Ordinary, Preview };

/// What a job's start does for the device at `address`: the wake-up when it is due, then the SNMP query as `check`
/// says.
void WakeDeviceForJob(HANDLE printer, const wchar_t* printerName, const DevOption& devOption, const char* address,
                      int outputMethod, JobCheck check);

}  // namespace orbelis
