// How a page or popup reaches the settings of its sheet.
//
// A PageContext is the page description with which the plug-in added the page; its lParam points
// to the HostSettingsBlock. Pages keep it in DWLP_USER and hand it to their popups. Every accessor
// takes null, and answers null or false for what the block does not have. UI thread only.
#pragma once

#include <windows.h>
#include <prsht.h>

#include "common/sheet/host_settings_block.h"
#include "platform/property_sheet_page.h"

namespace orbelis {

// The description that a page is made with: the 56 bytes of its fourth version.
using PageContext = PROPSHEETPAGEW_V4;
static_assert(sizeof(PageContext) == 56);

// The lParam of a context whose pages work on `block`.
inline LPARAM PageParam(HostSettingsBlock& block) {
    return reinterpret_cast<LPARAM>(&block);
}

// The context in the dialog's DWLP_USER; without one, a context on the current model's own block.
PageContext* GetPageContext(HWND dialog);

HostSettingsBlock* GetHostBlock(const PageContext* context);

// For a printer block, the document block that it points to.
DocumentBlock* GetDocumentBlock(const PageContext* context);

HostKind GetPageKind(const PageContext* context);
bool IsKind0Page(const PageContext* context);

// On the document sheet the driver core's own private DEVMODE part; on the printer sheet a copy.
DocDMode* GetSettingsRecord(const PageContext* context);
DEVMODEW* GetPagePublicDevMode(const PageContext* context);
DevOption* GetDevOptionRecord(const PageContext* context);
PrinterUserSettings* GetPageUserSettings(const PageContext* context);
SheetState* GetSheetState(const PageContext* context);

// INVALID_HANDLE_VALUE for a null context, null for the own block.
HANDLE GetPagePrinterHandle(const PageContext* context);

DWORD GetPageModeFlags(const PageContext* context);
bool CanChangeSettings(const PageContext* context);
bool CanChangePrinterSettings(const PageContext* context);
bool IsNotUserDefaultSheet(const PageContext* context);
bool IsMetafileSpoolingOn(const PageContext* context);
// False for a null context and for the own block.
bool IsChangeTrackingOn(const PageContext* context);

// For the device library's dialogs. A popup of the dialog frame keeps a backup of its own.
DocDMode* GetCancelBackupRecord(const PageContext* context);
TrayInfoCache* GetPageTrayInfoCache(const PageContext* context);
DocDMode* GetDefaultSettingsArea(const PageContext* context);
DevOption* GetDefaultDevOptionArea(const PageContext* context);

// Opening takes the snapshot that the page behind the popup goes on showing.
void SetPopupOpen(const PageContext* context, bool open);
bool IsPopupOpen(const PageContext* context);
DocDMode* GetPopupSnapshotRecord(const PageContext* context);

// The settings that a picture shows: never a change that the constraints may yet refuse and, with
// `behindPopup`, none of an open popup's edits.
const DocDMode* GetSettingsToDraw(const PageContext* context, bool behindPopup);

// Calls the plug-in back as the common property sheet would.
void CallCommonUiCallback(const PageContext* context, WORD reason);

}  // namespace orbelis
