// The date and page-number stamp popup of the Watermarks/Forms tab, in the layout that the model chooses, and the
// page-number popup that its fuller layout opens for the number's format and chapter.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// The fuller layout, with colours, positions and the format samples; and the plain one of the other models.
const DialogDescriptor& DateTimePagePopupType1();
const DialogDescriptor& DateTimePagePopup();
const DialogDescriptor& PageNumberStartPopup();

INT_PTR OpenDateTimePageDlg(HWND parent, const PageContext* context);
INT_PTR OpenPageNumStartNumDlg(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
