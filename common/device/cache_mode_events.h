// The printer event and the document sheets' refresh of a printer whose machine keeps what the device answers in the
// user's cache. The device library asks the printer first: its installed options, the renewal state of each group of
// the device's settings, and the web interface's configuration and authentication capability. The web interface is
// then asked only for what the cache does not hold current. The printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include <span>

#include "common/device/cache_mode_session.h"
#include "common/device/device_check_view.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"

namespace orbelis {

/// As PrinterEventInitOpenAPI: 0 when `devOption` holds what the device reported, or when there is nothing to ask
/// (automatic acquisition off, a USB printer, a device without the web interface); else the address code, the
/// acquisition code, or 16 when the web interface could not be asked. `com` may be null.
int PrinterEventInitCacheMode(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption& devOption);

/// The web interface's part of the printer event, from the device library's `records`: the authentication
/// capability into `devOption`, and the device's key for encrypted jobs where the device uses one. 1 when the device
/// could be accessed.
int PrinterEventRefreshCacheMode(HANDLE printer, OAPICom* com, DevOption& devOption, double version,
                                 const char* address, std::span<const DWORD> slots,
                                 const DeviceLibraryRecords& records);

/// As DocumentSheetsInitOpenAPI: 0 when `devOption` may be taken as current, also when the device library keeps no
/// groups; else the address code or the acquisition code.
int DocumentSheetsInitCacheMode(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                DevOption& devOption, DocDMode& settings, DeviceCheckView* view);

/// The web interface's part of it, from the device library's `records`: the authentication capability, then the
/// header/footer settings and the overlay list that the settings ask for, from the cache while current, else from the
/// device as the driver's own user (`accessText`, code page 1252), into the sheet. 1 done, 0 not.
int SheetRefreshCacheMode(double version, const char* accessText, OAPICom* com, HANDLE printer, const char* address,
                          DevOption& devOption, SheetState& sheet, DocDMode& settings, std::span<const DWORD> slots,
                          const DeviceLibraryRecords& records, DeviceCheckView* view);

}  // namespace orbelis
