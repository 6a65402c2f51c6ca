#include "dproc/mfp/uni/popups/device_overlay_order.h"

#include <commctrl.h>

#include "base/format.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/device_overlays.h"
#include "dproc/mfp/uni/popups/report_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/device_overlays.h"

namespace orbelis::ui {
namespace {

struct OrderWork {
    int32_t picked = kNoLine;  // an overlay number, or none
};

// Where the launcher leaves the opener's number for the popup that it opens.
struct PendingNumber {
    int* number = nullptr;
};

struct OrderState {
    OrderWork work{};
    OverlayOrder order{};
    bool loaded = false;
};

OrderWork& Work(Dialog& dialog) {
    return dialog.Working<OrderWork>();
}

OrderWork& LoadWork(Dialog& dialog) {
    OrderState& state = dialog.Local<OrderState>();
    if (!std::exchange(state.loaded, true)) {
        state.order = ReadOverlayOrder(dialog.Printer());
        const int* number = SheetLocal<PendingNumber>(dialog.Context()).number;
        state.work.picked = number && *number >= 1 && *number <= kDeviceOverlayCount ? *number : kNoLine;
    }
    return state.work;
}

// In the stored order; the key of each row is its number, so that sorting moves no reference.
std::vector<ListItem> OverlayRowsInOrder(Dialog& dialog) {
    const DeviceOverlays& overlays = SheetDeviceOverlays(dialog);
    std::vector<ListItem> rows;
    for (const int number : dialog.Local<OrderState>().order) {
        const DeviceOverlayDetails& details = overlays.details[number - 1];
        rows.push_back({{Format(L"%4d", number), overlays.names[number - 1], details.paper, details.orientation,
                         details.colour, details.resolution, details.date},
                        number});
    }
    return rows;
}

std::vector<int> Widths(Dialog&, HWND) {
    return {35, 100, 100, 100, 80, 80, LVSCW_AUTOSIZE_USEHEADER};
}

// The order as it is shown, and the picked number for the opener.
bool Accept(Dialog& dialog) {
    const HWND list = dialog.Control(IDC_OVERLAY_ORDER);
    OverlayOrder order = dialog.Local<OrderState>().order;
    for (int row = 0; row < ListView_GetItemCount(list) && row < kDeviceOverlayCount; ++row) {
        order[row] = ListViewKey(list, row);
    }
    // A failed write is not reported: the pick still counts.
    WriteOverlayOrder(dialog.Printer(), order);
    if (int* number = SheetLocal<PendingNumber>(dialog.Context()).number; number && Work(dialog).picked != kNoLine) {
        *number = Work(dialog).picked;
    }
    return true;
}

}  // namespace

const DialogDescriptor& DeviceOverlayOrderPopup() {
    static const DialogDescriptor popup{
        .id = IDD_DEVICE_OVERLAY_ORDER,
        .texts = "Dlg_DevOvlDevFile",
        .helpTopic = 13480,
        .rows =
            {
                ListView(IDC_OVERLAY_ORDER, "DevOvlDevFileList", RECORD_FIELD(OrderWork, picked), OverlayRowsInOrder,
                         {TitledColumn("DevOvlDevListNO", LVCFMT_CENTER), TitledColumn("DevOvlDevListName"),
                          TitledColumn("DevOvlDevListPaper"), TitledColumn("DevOvlDevListOrientation"),
                          TitledColumn("DevOvlDevListColor"), TitledColumn("DevOvlDevListResolution"),
                          TitledColumn("DevOvlDevListDate")})
                    .SortableHeader()
                    .FlatHeader()
                    .PaintedRows(
                        ReportRowHeight,
                        [](Dialog&, const DRAWITEMSTRUCT& item) { PaintReportRow(item, RowBackground::Selection); })
                    .ColumnWidths(Widths)
                    .Label(IDC_OVERLAY_ORDER_LABEL)
                    .Help(13490),
            },
        .records = {Working(LoadWork)},
        .onAccept = Accept,
    };
    return popup;
}

INT_PTR CALLBACK DevOvlDevFileDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(DeviceOverlayOrderPopup, window, message, wParam, lParam);
}

INT_PTR OpenDevOvlDevFileDlg(HWND parent, const PageContext* context, int& number) {
    const LentToSheet lent(context, &PendingNumber::number, number);
    return RunPopup(parent, IDD_DEVICE_OVERLAY_ORDER, DevOvlDevFileDlgProc, context);
}

}  // namespace orbelis::ui
