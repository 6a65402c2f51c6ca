// The notice that a job skips the pages that are almost blank. Its procedure handles no message; OK, Cancel, Esc and
// the close box end it with their id.
#include <windows.h>

#include <cstdint>

#include "base/guard.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_registry.h"
#include "common/model/resource_libraries.h"
#include "resources/dialog_ids.h"

namespace {

INT_PTR CALLBACK ChkBlankRatioDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    const WORD id = LOWORD(wParam);
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && (id == IDOK || id == IDCANCEL)) EndDialog(window, id);
    return FALSE;
}

}  // namespace

using namespace orbelis;

extern "C" int WINAPI Popup_ChkBlankRatioDlg(const uint32_t* record) {
    return Guard(-1, [&] {
        // The notice belongs to a printer: without one whose model can be bound, it is not shown.
        const auto* printer = record ? reinterpret_cast<const HANDLE*>(static_cast<uintptr_t>(record[1])) : nullptr;
        if (!printer || !AttachModelByPrinterHandle(*printer)) return -1;
        return static_cast<int>(
            MyDialogBox(GetDialogResourceModule(), GetActiveWindow(), IDD_BLANK_RATIO, ChkBlankRatioDlgProc, 0));
    });
}
