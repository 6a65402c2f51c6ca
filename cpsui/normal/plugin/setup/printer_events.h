// What the plug-in does when the spooler tells of printers and drivers that come and go. These bind the model
// themselves; E_NOTIMPL leaves an event to the core.
#pragma once

#include <string>

#include "platform/print_oem.h"

namespace orbelis::plugin {

HRESULT HandlePrinterEvent(const std::wstring& printerName, int event);
HRESULT HandleDriverEvent(DWORD event);
HRESULT HandleUpgrade(DWORD level, const DRIVER_UPGRADE_INFO_1* upgrade);

}  // namespace orbelis::plugin
