#include "dproc/mfp/uni/device/device_dispatchers.h"

#include "common/device/device_fetches.h"
#include "common/device/sheet_refresh.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/device/device_check_window.h"

namespace orbelis::ui {
namespace {

int Fetch(int (*fetch)(const DeviceFetch&), HWND window, HANDLE printer, OAPICom* com, DevOption* devOption,
          DocDMode* settings, SheetState* sheet) {
    if (!devOption || !ChecksDeviceOverWebInterface(*devOption)) return 0;
    DeviceCheckWindow view(printer, window);
    return fetch(
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view});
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

int DispatchHeaderFooterAndOverlay(HWND window, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                   DevOption* devOption, DocDMode* settings, SheetState* sheet) {
    if (!devOption || !ChecksDeviceOverWebInterface(*devOption)) return 0;
    DeviceCheckWindow view(printer, window);
    return FetchHeaderFooterAndOverlayOpenAPI(
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view},
        printerName);
}

}  // namespace orbelis::ui
