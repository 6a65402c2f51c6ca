#include "dproc/mfp/uni/device/device_dispatchers.h"

#include "common/device/device_fetches.h"
#include "common/device/sheet_refresh.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/device/device_check_window.h"

namespace orbelis::ui {
namespace {

template <class... Out>
int Fetch(int (*fetch)(const DeviceFetch&, Out...), HWND window, HANDLE printer, OAPICom* com, DevOption* devOption,
          DocDMode* settings, SheetState* sheet, Out... out) {
    if (!devOption || !ChecksDeviceOverWebInterface(*devOption)) return 0;
    DeviceCheckWindow view(printer, window);
    return fetch(
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view},
        out...);
}

}  // namespace

bool ChecksDeviceOverWebInterface(const DevOption& devOption) {
    if (!LoadSibling(Sibling::Device)) return false;
    const ModelContext& model = CurrentModel();
    return !IsDeviceInfoCacheMode(*model.pCapabilities, devOption, *model.pDeviceOptions);
}

void DispatchUserAuthRefresh(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, SheetState* sheet,
                             DocDMode* settings) {
    if (!devOption || !settings || !ChecksDeviceOverWebInterface(*devOption)) return;
    DeviceCheckWindow view(printer, window);
    RefreshAuthSettingsOpenAPI(com, sheet, printer, *devOption, *settings, &view);
}

int DispatchHeaderFooter(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                         SheetState* sheet) {
    return Fetch(FetchHeaderFooterOpenAPI, window, printer, com, devOption, settings, sheet);
}

int DispatchHeaderFooterReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                  SheetState* sheet) {
    return Fetch(FetchHeaderFooterOpenAPIReporting, window, printer, com, devOption, settings, sheet);
}

int DispatchOverlayList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                        SheetState* sheet) {
    return Fetch(FetchOverlayListOpenAPI, window, printer, com, devOption, settings, sheet);
}

int DispatchOverlayListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                 SheetState* sheet) {
    return Fetch(FetchOverlayListOpenAPIReporting, window, printer, com, devOption, settings, sheet);
}

int DispatchTintBlockList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                          SheetState* sheet, void* out) {
    return Fetch(FetchTintBlockListOpenAPI, window, printer, com, devOption, settings, sheet, out);
}

int DispatchTintBlockListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                   SheetState* sheet, void* out) {
    return Fetch(FetchTintBlockListOpenAPIReporting, window, printer, com, devOption, settings, sheet, out);
}

int DispatchIccProfileList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                           SheetState* sheet, void* out) {
    return Fetch(FetchIccProfileListOpenAPI, window, printer, com, devOption, settings, sheet, out);
}

int DispatchHeaderFooterAndOverlay(HWND window, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                   DevOption* devOption, DocDMode* settings, SheetState* sheet) {
    if (!devOption || !ChecksDeviceOverWebInterface(*devOption)) return 0;
    DeviceCheckWindow view(printer, window);
    return FetchHeaderFooterAndOverlayOpenAPI(
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view},
        printerName);
}

}  // namespace orbelis::ui
