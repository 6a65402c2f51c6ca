// The popup for the custom size of the document's paper or, with SheetState::editsOutPaper, of the output paper.
#pragma once

#include <windows.h>

#include "common/paper/paper_geometry.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& CustomSizePopup();

INT_PTR CALLBACK CustomSizeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OpenCustomSizeDlg(HWND parent, const PageContext* context);

// For when a rule may have changed the size in millimetres: makes the one in inches agree, within the model's range.
void FitCustomSizeInches(Dialog& dialog, PaperRole role);

}  // namespace orbelis::ui
