/*
 * Describes a popup of two lists, one for the stamp and one for the background pattern, and leaves
 * its running to the shared frame. The open function starts the dialog with its procedure, and the
 * procedure passes each message on with the function that yields the descriptor.
 */
#include "dproc/mfp/uni/popups/copy_protect_pattern.h"

#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_protect_pattern.h"

namespace orbelis::ui {

const DialogDescriptor& CopyProtectPatternPopup() {
    // Built on the first call and kept, so the returned reference stays valid for every later
    // message.
    static const DialogDescriptor popup{
        .id = IDD_COPY_PROTECT_PATTERN,
        .texts = "Dlg_CopyProtectEdit",
        .helpTopic = 4700,
        .rows =
            {
                KeptWithoutSelection(StampRow().Label(IDC_STAMP_LABEL, "CPE_String").Help(4731)),
                KeptWithoutSelection(BackPatternRow().Label(IDC_BACK_PATTERN_LABEL, "CPE_CP_Pattern").Help(4920)),
            },
        // Cancel leaves the stamp and the pattern as the tab had them, even where the rules changed them on opening.
        .opening = {.cancelUndoesCheck = true},
    };
    return popup;
}

INT_PTR CALLBACK CopyProtectPatternDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopyProtectPatternPopup, window, message, wParam, lParam);
}

INT_PTR OpenCopyProtectPatternDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_COPY_PROTECT_PATTERN, CopyProtectPatternDlgProc, context);
}

}  // namespace orbelis::ui
