// The overlay form list of printers that keep their forms themselves: the entries of the user's list, the pages that
// get the form, and the entry manager that edits the list. The chosen entry's file name and location go into the
// settings with its place in the list.
#pragma once

#include <windows.h>

#include <vector>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"
#include "dproc/mfp/uni/popups/manage_overlay_forms.h"

namespace orbelis::ui {

const DialogDescriptor& OverlayFormEntriesPopup();

INT_PTR CALLBACK OverlayFormEntriesDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// `device` is what the entry manager asks the printer with; by default its device over SNMP.
INT_PTR OpenOverlayFormEntriesDlg(HWND parent, const PageContext* context, const DeviceFormSource& device = {});

// Of the user's list: the entries that it offers, in their order, and the lines that show them.
std::vector<const FormListEntry*> ListedFormEntries(Dialog& dialog);
std::vector<ListLine> FormEntryLines(Dialog& dialog);
// The chosen entry's name and location into the settings; without one, no name and the default location.
void TakeChosenFormEntry(Dialog& dialog);
// Asks whether the listed entry at `position` may be removed and, on Yes only, removes it and writes the list.
bool RemoveListedFormEntry(Dialog& dialog, int position);

}  // namespace orbelis::ui
