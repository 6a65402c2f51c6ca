// The dialogs that the device library runs for the UI library, which hands it every message of its pages and popups
// first.
#include "base/guard.h"
#include "common/dialogs/colour_variants.h"
#include "common/exports/device_exports.h"
#include "common/model/model_registry.h"
#include "common/sheet/page_context.h"
#include "ddproc/mfp/uni/dialogs/colour_settings.h"
#include "ddproc/mfp/uni/dialogs/tray_media.h"
#include "resources/dialog_ids.h"

using namespace orbelis;

namespace {

const PageContext* ContextOf(HWND dialog, UINT message, LPARAM lParam) {
    if (message == WM_INITDIALOG) return reinterpret_cast<const PageContext*>(lParam);
    return reinterpret_cast<const PageContext*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

}  // namespace

extern "C" {

INT_PTR WINAPI DDProc_DlgProc(DWORD dialogId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, BOOL* handled) {
    return Guard(INT_PTR{0}, [&]() -> INT_PTR {
        const int id = static_cast<int>(dialogId);
        if (id == IDD_DEVICE_OPTIONS) {
            device::HandleDeviceOptionPageMessage(dialog, message, wParam);
            return 0;
        }
        // Every message of every page comes here: the model is bound only for the popups that are this library's.
        if (!FindColourVariant(id, 0)) return 0;
        AttachModelByPrinterHandle(GetPagePrinterHandle(ContextOf(dialog, message, lParam)));
        const auto result = device::HandleColourSettingsMessage(id, dialog, message, wParam, lParam);
        if (!result) return 0;
        if (handled) *handled = TRUE;
        return *result;
    });
}
}
