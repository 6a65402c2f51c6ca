// What VELDRW_U does for the device library's own dialogs; bind it through common/exports/sibling.h. Each call first
// binds the model of the printer.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"

extern "C" {

/// Runs a modal dialog and answers its result, or -1. For most templates `parameter` is the opener's PageContext.
INT_PTR WINAPI MyDialogBox(HINSTANCE module, HWND parent, int templateId, DLGPROC procedure, LPARAM parameter);

BOOL WINAPI DispHintControl(HWND dialog, const orbelis::PageContext* context, int pageId);

/// The dialog's tooltip window, which goes with the dialog.
HWND WINAPI CreateToolWnd2(HWND dialog, HANDLE printer);

/// For WM_INITDIALOG and WM_DRAWITEM.
void WINAPI StoreStopIconRectExp(HWND dialog, HANDLE printer);
void WINAPI ReqDrawStopInfoIconExp(HWND dialog, int controlId, const DRAWITEMSTRUCT* item, HANDLE printer);
}
