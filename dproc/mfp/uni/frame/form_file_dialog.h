// The file dialog of overlay forms: for a new form, a file to save it in and the form's name; for an existing one,
// its file, with the name that the file holds shown beside it.
//
// The export GetFormFileName (common/exports/ui_exports.h) runs it for the printer of the request. The folder in which
// the dialog starts is remembered for each user and printer. A name is refused until its extension has three letters
// and the file can be made, without harm to a file that is there already.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <functional>
#include <string>

#include "common/exports/ui_exports.h"

namespace orbelis::ui {

// The model's filter, with each "|" made a NUL.
std::wstring BuildFormFileFilter();

// Whether the file could be written: an existing one is opened and left as it is; a new one is made and goes again.
bool CanCreateFile(const std::wstring& path);

// Shows the system's dialog; false when the user cancels. Tests pass their own.
using FileDialog = std::function<bool(OPENFILENAMEW&)>;

// The whole choice, for the printer that `printer` has open; the chosen file is in the request.
bool ChooseFormFile(FormFileRequest& request, HANDLE printer, const FileDialog& open, const FileDialog& save);

// The hook procedure of the added pane.
UINT_PTR CALLBACK FormFileDialogHook(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace orbelis::ui
