#include "dproc/mfp/uni/popups/print_position.h"

#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/print_position.h"

namespace orbelis::ui {
namespace {

BitmapPair PositionPicture(const DocDMode& settings) {
    const size_t position = settings.nPrintPosition;
    return position < std::size(bitmaps::kPrintPosition) ? bitmaps::kPrintPosition[position] : BitmapPair{};
}

}  // namespace

const DialogDescriptor& PrintPositionPopup() {
    static const DialogDescriptor popup{
        .id = IDD_PRINT_POSITION,
        .texts = "Dlg_PrintPosition",
        .helpTopic = 9300,
        .diagnosticName = L"Print Position Settings Dialog",
        .rows =
            {
                Radios("PrintPosition", DOC_FIELD(nPrintPosition),
                       {{IDC_POSITION_TOP_EDGE, kPositionTopEdge, "PrnPos_TopEdge"},
                        {IDC_POSITION_CENTER, kPositionCenter, "PrnPos_Center"},
                        {IDC_POSITION_BACK_EDGE, kPositionBackEdge, "PrnPos_BackEdge"}})
                    .StopIcon(IDC_POSITION_STOP)
                    .Help(9310),
                Picture(IDC_POSITION_PICTURE, PositionPicture),
                Picture(IDC_FEED_DIRECTION_PICTURE, bitmaps::kFeedDirection),
                Caption(IDC_FEED_DIRECTION_LABEL, "PrnPos_Direction_ST"),
            },
    };
    return popup;
}

INT_PTR CALLBACK PrintPositionDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PrintPositionPopup, window, message, wParam, lParam);
}

INT_PTR OpenPrintPositionDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_PRINT_POSITION, PrintPositionDlgProc, context);
}

}  // namespace orbelis::ui
