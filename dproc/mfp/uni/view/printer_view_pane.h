// The picture pane at the side of every document page: the page preview or the picture of the printer, the strip of
// feature icons under it, the button that switches between the two pictures and the one that opens the printer's
// web page. Whether the printer is shown is one choice for the whole sheet.
//
// The printer picture is drawn by VELDRW_D; without that library the picture stays empty.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "common/records/printer_view_info.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const Pane& PrinterViewPane();

// The picture control of a page, by its template id.
std::optional<int> GetViewControl(int pageId);
bool IsPrinterPage(int pageId);
bool IsQualityPage(int pageId);

// The owner-draw of a page's picture control. `behindPopup`: a popup of the page is open.
void DrawPageView(int pageId, HWND page, HDC dc, const RECT& item, const PageContext* context, bool behindPopup);

// Zero when the page has no printer options; else from the settings as the pictures show them.
PrinterViewInfo BuildPrinterViewInfo(bool withSettings, const PageContext* context);

// Repaints the pane of the page that `window` is, or is on.
void InvalidatePreviewArea(HWND window);

// The address of the printer's web page, or nothing for an address that is not a host name or an IP address.
std::optional<std::wstring> PrinterWebPage(const char* address);

// Opens the printer's web page in the browser, where the sheet's address of the printer is one that may reach the
// shell.
void OpenPrinterWebPage(Dialog& page);

// Whether the sheet knows an address of the printer.
bool HasDeviceAddress(Dialog& page);

// Where a request of WM_HSCROLL or WM_VSCROLL moves a bar, kept within its range less a page; nothing for a request
// that moves nothing.
std::optional<int> NextScrollPosition(const SCROLLINFO& bar, WPARAM request);

// The text key of the switch, for the state of the sheet.
std::string_view ViewButtonTextKey(int pageId, bool printerShown);

}  // namespace orbelis::ui
