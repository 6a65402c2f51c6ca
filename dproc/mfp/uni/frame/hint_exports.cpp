// Hints, stop icons and tooltips for the device library's dialogs.
#include "base/guard.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/page_model.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/tooltips.h"

using namespace orbelis;

BOOL WINAPI DispHintControl(HWND dialog, const PageContext* context, int pageId) {
    return Guard(FALSE, [&] {
        AttachPageModel(context);
        ui::ShowPageHint(dialog, context, pageId);
        return TRUE;
    });
}

HWND WINAPI CreateToolWnd2(HWND dialog, HANDLE printer) {
    return Guard(HWND{}, [&] {
        AttachModelByPrinterHandle(printer);
        return ui::GetDialogTooltip(dialog);
    });
}

// Neither has a result: a dialog whose stop icons cannot be stored or drawn shows them without their hints.
void WINAPI StoreStopIconRectExp(HWND dialog, HANDLE printer) {
    Guard([&] {
        AttachModelByPrinterHandle(printer);
        ui::StoreStopIconRects(dialog);
    });
}

void WINAPI ReqDrawStopInfoIconExp(HWND dialog, int controlId, const DRAWITEMSTRUCT* item, HANDLE printer) {
    Guard([&] {
        AttachModelByPrinterHandle(printer);
        ui::DrawStopIcon(dialog, controlId, item);
    });
}
