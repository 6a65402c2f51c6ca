#include "dproc/mfp/uni/device/device_dispatchers.h"

#include "common/device/cache_mode_checks.h"
#include "common/device/device_fetches.h"
#include "common/device/sheet_refresh.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/device/device_check_window.h"

namespace orbelis::ui {
namespace {

template <class Worker>
Worker Choose(const DevOption* devOption, Worker webInterface, Worker deviceLibrary) {
    if (!devOption) return nullptr;
    switch (ChooseDevicePath(*devOption)) {
        case DevicePath::WebInterface: return webInterface;
        case DevicePath::Cache: return deviceLibrary;
        case DevicePath::None: break;
    }
    return nullptr;
}

template <class... Out>
int Fetch(int (*webInterface)(const DeviceFetch&, Out...), int (*deviceLibrary)(const DeviceFetch&, Out...),
          HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings, SheetState* sheet,
          Out... out) {
    const auto fetch = Choose(devOption, webInterface, deviceLibrary);
    if (!fetch) return 0;
    DeviceCheckWindow view(printer, window);
    return fetch(
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view},
        out...);
}

}  // namespace

void DispatchUserAuthRefresh(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, SheetState* sheet,
                             DocDMode* settings) {
    if (!settings) return;
    const auto refresh = Choose(devOption, RefreshAuthSettingsOpenAPI, RefreshAuthSettingsCacheMode);
    if (!refresh) return;
    DeviceCheckWindow view(printer, window);
    refresh(com, sheet, printer, *devOption, *settings, &view);
}

int DispatchHeaderFooter(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                         SheetState* sheet) {
    return Fetch(FetchHeaderFooterOpenAPI, FetchHeaderFooterCacheMode, window, printer, com, devOption, settings,
                 sheet);
}

int DispatchHeaderFooterReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                  SheetState* sheet) {
    return Fetch(FetchHeaderFooterOpenAPIReporting, FetchHeaderFooterCacheModeReporting, window, printer, com,
                 devOption, settings, sheet);
}

int DispatchOverlayList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                        SheetState* sheet) {
    return Fetch(FetchOverlayListOpenAPI, FetchOverlayListCacheMode, window, printer, com, devOption, settings, sheet);
}

int DispatchOverlayListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                 SheetState* sheet) {
    return Fetch(FetchOverlayListOpenAPIReporting, FetchOverlayListCacheModeReporting, window, printer, com, devOption,
                 settings, sheet);
}

int DispatchTintBlockList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                          SheetState* sheet, void* out) {
    return Fetch(FetchTintBlockListOpenAPI, FetchTintBlockListCacheMode, window, printer, com, devOption, settings,
                 sheet, out);
}

int DispatchTintBlockListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                   SheetState* sheet, void* out) {
    return Fetch(FetchTintBlockListOpenAPIReporting, FetchTintBlockListCacheModeReporting, window, printer, com,
                 devOption, settings, sheet, out);
}

int DispatchIccProfileList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                           SheetState* sheet, void* out) {
    return Fetch(FetchIccProfileListOpenAPI, FetchIccProfileListCacheMode, window, printer, com, devOption, settings,
                 sheet, out);
}

int DispatchHeaderFooterAndOverlay(HWND window, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                   DevOption* devOption, DocDMode* settings, SheetState* sheet) {
    const auto fetch = Choose(devOption, FetchHeaderFooterAndOverlayOpenAPI, FetchHeaderFooterAndOverlayCacheMode);
    if (!fetch) return 0;
    DeviceCheckWindow view(printer, window);
    return fetch(
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view},
        printerName);
}

}  // namespace orbelis::ui
