// How the pages and popups reach the device: each dispatcher runs its one check over the road that ChooseDevicePath
// chooses (common/device/road.h): the web interface, or, for a model that keeps the device's answers in the per-user
// cache, the device library first; nothing when the device library is absent, or, in cache mode, does not count its
// groups.
//
// The printer's model must be bound to the calling thread; `window` owns the wait window and the messages.
#pragma once

#include <windows.h>

#include "common/device/device_path.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"

namespace orbelis::ui {

/// The user-setting popups of the Basic tab, before they show what the device asks of its users.
void DispatchUserAuthRefresh(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, SheetState* sheet,
                             DocDMode* settings);

// 1 when the sheet's record has been fetched. The reporting ones also say when the device could not be asked.
int DispatchHeaderFooter(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                         SheetState* sheet);
int DispatchHeaderFooterReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                  SheetState* sheet);
int DispatchOverlayList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                        SheetState* sheet);
int DispatchOverlayListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                 SheetState* sheet);

/// The device's tint blocks into `out` (388 bytes), for the stamp popups.
int DispatchTintBlockList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                          SheetState* sheet, void* out);
int DispatchTintBlockListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                   SheetState* sheet, void* out);

/// The device's colour profiles into `out` (5,364 bytes), for the profile manager.
int DispatchIccProfileList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                           SheetState* sheet, void* out);

/// The printer event's query, for a page whose settings have just changed as a whole: the device options refreshed
/// from the device while they acquire automatically. 0 when they were, or nothing was to be asked; else the failing
/// step's code.
int DispatchPrinterEvent(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption* devOption,
                         DocDMode* settings);

/// Both records as far as the settings ask for them, without messages: 1 also when nothing was asked for.
int DispatchHeaderFooterAndOverlay(HWND window, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                   DevOption* devOption, DocDMode* settings, SheetState* sheet);

}  // namespace orbelis::ui
