// The entry point of VELDRW_U and its exports without a feature of their own. The others stand with their features, and
// the two that it shares with its siblings in common/exports/driver_name/.
#include <windows.h>

#include "base/guard.h"
#include "common/device/oapi_session.h"
#include "common/device/open_api_library.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/ui_library.h"

using namespace orbelis;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
    Guard([&] {
        if (reason == DLL_PROCESS_ATTACH) InitModelRegistry(module, ui::kUiLibrary);
        if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
            FreeModelRegistry();
            UnbindOpenApiLibrary();
        }
    });
    return TRUE;
}

// This printer line has no fax, but callers may still bind these names. The fax page's procedure, Prc_DocFaxProc, is
// this same entry.
INT_PTR CALLBACK FPB_Request_Abbr(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

int WINAPI FaxCoverSheet_PopupDialog() {
    return -1;
}

int WINAPI Popup_FaxSendToDlg(const uint32_t* record) {
    constexpr int kCancelled = 2;
    return Guard(kCancelled, [&] {
        const auto* printer = record ? reinterpret_cast<const HANDLE*>(static_cast<uintptr_t>(record[4])) : nullptr;
        if (printer) AttachModelByPrinterHandle(*printer);
        return kCancelled;
    });
}

int WINAPI OAPI_Sizeof_HeaderFooter() {
    return static_cast<int>(kHeaderFooterSize);
}

int WINAPI OAPI_Sizeof_OverlayList() {
    return static_cast<int>(kOverlayListSize);
}
}
