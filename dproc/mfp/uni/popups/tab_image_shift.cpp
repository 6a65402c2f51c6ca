#include "dproc/mfp/uni/popups/tab_image_shift.h"

#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/perfect_binding.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/tab_image_shift.h"

namespace orbelis::ui {

const DialogDescriptor& TabImageShiftPopup() {
    static const DialogDescriptor popup{
        .id = IDD_TAB_IMAGE_SHIFT,
        .texts = "Dlg_TABImageShift",
        .helpTopic = 12430,
        .rows = {TenthMmWidth(IDC_TAB_SHIFT, "TABImageShift_MM", DOC_FIELD(nTABWidth_mm),
                              ModelRange<&ModelRanges::TABImageShift>, kMessageTabShiftRange)
                     .Help(12440)},
        // The label and the range stay readable: only what changes the shift is locked.
        .locked = {{IDC_TAB_SHIFT, IDC_DEFAULTS}},
    };
    return popup;
}

INT_PTR CALLBACK TabImageShiftDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(TabImageShiftPopup, window, message, wParam, lParam);
}

INT_PTR OpenTabImageShiftDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_TAB_IMAGE_SHIFT, TabImageShiftDlgProc, context);
}

}  // namespace orbelis::ui
