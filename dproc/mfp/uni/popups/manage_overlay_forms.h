// The form entry manager: the forms that the printer keeps and that the user's list does not offer yet, taken over
// one by one or all at once, and the entries of the list, made by hand, renamed or removed. Entries are told apart
// by file name and location. OK makes the sheet's list the rows of both lists; Cancel keeps it, and the forms that
// the printer reported and nobody took over are forgotten when the popup closes.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/stores/form_list_store.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& ManageOverlayFormsPopup();
const DialogDescriptor& ManageOverlayFormsT2Popup();

INT_PTR CALLBACK ManageOvlFormDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ManageOvlFormT2DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What the printer reports of the forms that it keeps; nothing when it cannot be asked.
using DeviceFormSource = std::function<std::vector<FormListEntry>(HANDLE printer)>;

// The forms that the device at `address` keeps, as SNMP reports them; none from a device that is not a model of this
// driver, or that does not answer.
std::vector<FormListEntry> AskDeviceForms(const std::string& address, const std::string& community);

// `device` by default asks the printer's device over SNMP.
INT_PTR OpenManageOvlFormDlg(HWND parent, const PageContext* context, const DeviceFormSource& device = {});

}  // namespace orbelis::ui
