/*
 * Describes and runs the dialog in which the user picks the bound edge of a booklet and whether it
 * gets a border. OpenBookletStyleDlg starts it with the dialog procedure, which hands each message
 * to RunDialogMessage together with the descriptor. The edge has to suit the orientation of the
 * page, so the list of edges and the stored value both follow it.
 */
#include "dproc/mfp/uni/popups/booklet_style.h"

#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "dproc/mfp/uni/view/page_preview.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/booklet_style.h"
#include "resources/tab_bitmap_ids.h"

namespace orbelis::ui {
namespace {

// Any orientation other than portrait gets the top and bottom edges. The list is chosen from the
// settings at each call, not when the descriptor is built.
OptionList BoundEdges(Dialog& dialog) {
    FeatureTable& options = dialog.Model().options;
    const bool portrait = dialog.Settings().nOrientation == kOrientationPortrait;
    return portrait ? options["BookletSideOptions"] : options["BookletTopBottomOptions"];
}

}  // namespace

const DialogDescriptor& BookletStylePopup() {
    // Built once, on the first call, and shared by later openings; what depends on the job is
    // therefore read from the Dialog that the callbacks receive.
    static const DialogDescriptor popup{
        .id = IDD_BOOKLET_STYLE,
        .texts = "Dlg_SetBookletStyle",
        .helpTopic = 2800,
        .diagnosticName = L"Combination Details Dialog",
        .rows =
            {
                Picture(IDC_PREVIEW, DrawPopupPreview),
                Combo(IDC_BOOKLET_BINDING, "BookletBinding", DOC_FIELD(nBookletOrder), BoundEdges)
                    .PictureItems([](Dialog&, const OptionRecord&) { return ItemPicture{bitmaps::kNupStrip}; })
                    .Label(IDC_BOOKLET_BINDING_LABEL)
                    .OnStored(Fitting(FitBookletOrderToOrientation))
                    .Help(2810),
                Check(IDC_BOOKLET_BORDER, "BookletBorder", DOC_FIELD(bBookletBorder)).Help(2820),
            },
        .opening = {.check = false,
                    .hint = false,
                    .fits = {Fitting(FitBookletOrderToOrientation)},
                    .cancelKeepsFits = true},
        .extendedCombos = false,
        // The preview goes grey with the controls that the user may not change.
        .locked = {{IDC_PREVIEW, IDC_BOOKLET_BINDING_LABEL, IDC_BOOKLET_BINDING, IDC_BOOKLET_BORDER, IDC_DEFAULTS}},
    };
    return popup;
}

INT_PTR CALLBACK SetBookletStyleDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(BookletStylePopup, window, message, wParam, lParam);
}

INT_PTR OpenBookletStyleDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_BOOKLET_STYLE, SetBookletStyleDlgProc, context);
}

}  // namespace orbelis::ui
