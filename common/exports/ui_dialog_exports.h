// What VELDRW_U does for the device library's own dialogs; bind it through common/exports/sibling.h. Each call first
// binds the model of the printer.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"

extern "C" {

/// Runs a modal dialog and answers its result, or -1. For most templates `parameter` is the opener's PageContext.
INT_PTR WINAPI MyDialogBox(HINSTANCE module, HWND parent, int templateId, DLGPROC procedure, LPARAM parameter);

/// One constraint pass over a dialog that keeps its PageContext in DWLP_USER. `mode` is 0, `changedControl` is 0 for a
/// refresh, and `deviceOption` is the position of the one being edited, or -1. 100 and 101 refuse the change.
int WINAPI DoConstraints(int mode, HWND dialog, HWND tooltip, int changedControl, int deviceOption, int reserved);

BOOL WINAPI IsInstalledDLManager(HANDLE printer);

BOOL WINAPI DispHintControl(HWND dialog, const orbelis::PageContext* context, int pageId);

/// The dialog's tooltip window, which goes with the dialog.
HWND WINAPI CreateToolWnd2(HWND dialog, HANDLE printer);

/// For WM_INITDIALOG and WM_DRAWITEM.
void WINAPI StoreStopIconRectExp(HWND dialog, HANDLE printer);
void WINAPI ReqDrawStopInfoIconExp(HWND dialog, int controlId, const DRAWITEMSTRUCT* item, HANDLE printer);
}
