// The popup that sets the first number that is printed, and whether it is printed with leading zeros. The copy
// protection pages and the header and footer popup open it, each for a pair of fields of its own.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Which start number and digit flag the popup edits.
enum class StartNumberTarget { CopyProtect = 1, HeaderFooter = 2 };

const DialogDescriptor& StartNumberPopup(StartNumberTarget target);

INT_PTR OpenStartNumberDlg(HWND parent, const PageContext* context, StartNumberTarget target);

}  // namespace orbelis::ui
