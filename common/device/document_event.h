// The device checks of two events: the document event that creates a printing device context, before which the
// device options and the authentication capability are refreshed once more, and the printer event that initialises a
// printer, which also takes its trays and its key for encrypted jobs.
#pragma once

#include <windows.h>

#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

class DeviceRoad;

/// 1 when the job may go on (refreshed, or nothing to check), 0 when the device could not be reached or asked.
/// `devOption` takes what the device reported.
int DocumentEventCheck(HANDLE printer, const wchar_t* printerName, DevOption& devOption);

/// The printer event on `road`: 0 when `devOption` holds what the device reported, or when there is nothing to ask
/// (automatic acquisition off, a USB printer, a device without the web interface); else the address code (1-9), the
/// acquisition code (1-17), or 16 when the web interface could not be asked. Where the device hands its job key only
/// to a user who logged in, the user of `settings` logs in (the model's default settings when null).
int PrinterEventInit(DeviceRoad& road, HANDLE printer, const wchar_t* printerName, DevOption& devOption,
                     const DocDMode* settings);

/// Its entry points, with the caller's conversation (`com` may be null).
int PrinterEventInitOpenAPI(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption& devOption,
                            const DocDMode* settings);
int PrinterEventInitCacheMode(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption& devOption,
                              const DocDMode* settings);

}  // namespace orbelis
