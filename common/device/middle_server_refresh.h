// Keeps the user's copy of the middle server's control information current. The device's change counter of its
// authentication capability tells whether the copy is stale; a new counter fetches the information anew, raises
// "UpdateCount" (which tells open sheets to reload "InterimUI") and replaces the interim values by the defaults.
#pragma once

#include <windows.h>

#include "common/device/device_records.h"
#include "common/device/oapi_com.h"
#include "common/device/oapi_session.h"

namespace orbelis {

struct MiddleServerRefresh {
    OAPISession* session = nullptr;  ///< opened; it stays the caller's
    OAPICom* com = nullptr;          ///< may be null
    HANDLE printer = nullptr;
    bool refreshWanted = true;
    bool useEngine = false;  ///< the user's "AuthUseEngine": the device, not the middle server, authenticates
    /// The device library's answer for the capability, taken in place of asking the web interface.
    const DeviceAuthCapabilityRecord* record = nullptr;
};

/// 1 when the session holds the device's authentication capability. Nothing else is reported. The device's texts
/// come in the model's language.
int RefreshMiddleServerControlInfo(const MiddleServerRefresh& refresh);

/// The step of "UpdateCount" for a new counter; it never reaches the largest value.
uint32_t NextUpdateCount(uint32_t count);

}  // namespace orbelis
