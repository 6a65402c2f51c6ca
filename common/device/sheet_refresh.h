// What the sheets learn of the device when they open, and what the Basic tab's user settings refresh: the address,
// the installed options, the authentication capability and, as the settings ask, the device's header and footer
// settings and its overlay list, into the sheet's records. Each check is written once over the road of road.h and
// opens one session, which closes before it returns. On the cache road the device library asks the printer first,
// the session is made of its records, and each record comes from the user's cache while its groups stand. The
// printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include <string>

#include "common/device/device_check_view.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"

namespace orbelis {

class DeviceRoad;

/// The document sheet's refresh: 0 when `devOption` may be taken as current (also when the road does not ask the
/// device for the sheets); else the address code, or the acquisition code. What the web interface could not give is
/// simply absent from the sheet.
int DocumentSheetsInit(DeviceRoad& road, SheetState& sheet, HANDLE printer, const wchar_t* printerName,
                       DevOption& devOption, DocDMode& settings, DeviceCheckView* view);
int DocumentSheetsInitOpenAPI(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                              DevOption& devOption, DocDMode& settings, DeviceCheckView* view);
int DocumentSheetsInitCacheMode(SheetState& sheet, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                DevOption& devOption, DocDMode& settings, DeviceCheckView* view);

/// The web interface's part of it, after the road's acquisition, on the device at `address`: the capability, then
/// the records that the settings ask for, read as the driver's own user with `accessText` (code page 1252) or after
/// the sheet's user logged in. 1 done, 0 not; the cache road tells the user when the device refused the driver user.
int RefreshSheetDeviceInfo(DeviceRoad& road, const char* address, const std::string& accessText, HANDLE printer,
                           DevOption& devOption, SheetState& sheet, DocDMode& settings, DeviceCheckView* view);

/// Asks the device afresh how it authenticates, and brings the user's stored authentication values in line with it.
/// `sheet` may be null.
void RefreshAuthSettings(DeviceRoad& road, SheetState* sheet, HANDLE printer, DevOption& devOption, DocDMode& settings,
                         DeviceCheckView* view);
void RefreshAuthSettingsOpenAPI(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                DocDMode& settings, DeviceCheckView* view);
void RefreshAuthSettingsCacheMode(OAPICom* com, SheetState* sheet, HANDLE printer, DevOption& devOption,
                                  DocDMode& settings, DeviceCheckView* view);

/// The end of such a refresh: the sheet reloads "InterimUI" when "UpdateCount" moved or "ResetFlag" has been raised
/// since it read `resetBefore`, or else forgets the user type that a change between device and middle server made
/// stale; a new count also forgets the middle server's user type.
void FollowAuthSettings(HANDLE printer, SheetState& sheet, DocDMode& settings, const DevOption& devOption,
                        uint32_t resetBefore);

}  // namespace orbelis
