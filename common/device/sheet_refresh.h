// What the sheets learn of the device when they open, and what the Basic tab's user settings refresh: the address,
// the installed options, the authentication capability and, as the settings ask, the device's header and footer
// settings and its overlay list, into the sheet's records. Each check opens one session and closes it before it
// returns. The printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include "common/device/device_check_view.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"

namespace orbelis {

/// The document sheet's refresh: 0 when `devOption` may be taken as current (also when the settings ask the sheet to
/// close at once); else the address code, or the acquisition code. What the web interface could not give is simply
/// absent from the sheet.
int DocumentSheetsInitOpenAPI(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                              DevOption& devOption, DocDMode& settings, DeviceCheckView* view);

/// The web interface's part of it, on a device at `address` of API `version`: 1 done, 0 not. `accessText` is the
/// driver user's, in code page 1252.
int RefreshSheetDeviceInfo(double version, const char* accessText, OAPICom* com, HANDLE printer, const char* address,
                           DevOption& devOption, SheetState* sheet, DocDMode& settings);

/// Asks the device afresh how it authenticates, and brings the user's stored authentication values in line with it.
/// `sheet` may be null.
void RefreshAuthSettingsOpenAPI(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                DocDMode& settings, DeviceCheckView* view);

/// The end of such a refresh: the sheet reloads "InterimUI" when "UpdateCount" moved or "ResetFlag" has been raised
/// since it read `resetBefore`, or else forgets the user type that a change between device and middle server made
/// stale; a new count also forgets the middle server's user type.
void FollowAuthSettings(HANDLE printer, SheetState& sheet, DocDMode& settings, const DevOption& devOption,
                        uint32_t resetBefore);

}  // namespace orbelis
