// The MAC address and the network address of the device behind a sheet's printer.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/device/mac_address.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

// Puts the stored address, if there is one, into the sheet's state, which keeps the previous one as a backup.
void LoadStoredMacAddress(const PageContext* context);

// Puts the device's address into the sheet's state, as the device options say where it comes from. A port whose
// monitor does not answer in time gives no address; the wait window shows over `owner` meanwhile.
void UpdateDeviceAddress(HWND owner, const PageContext* context);

}  // namespace orbelis::ui
