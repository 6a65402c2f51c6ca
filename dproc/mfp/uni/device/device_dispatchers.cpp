#include "dproc/mfp/uni/device/device_dispatchers.h"

#include "common/device/device_fetches.h"
#include "common/device/document_event.h"
#include "common/device/road.h"
#include "common/device/sheet_refresh.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/device/device_check_window.h"

namespace orbelis::ui {
namespace {

/// The road of the printer's check, or null when its device cannot be asked.
std::unique_ptr<DeviceRoad> RoadOf(HANDLE printer, OAPICom* com, const DevOption* devOption) {
    return devOption ? MakeRoad(ChooseDevicePath(*devOption), printer, com, *devOption) : nullptr;
}

int Fetch(DeviceRecord record, bool reporting, HWND window, HANDLE printer, OAPICom* com, DevOption* devOption,
          DocDMode* settings, SheetState* sheet, void* out = nullptr) {
    const std::unique_ptr<DeviceRoad> road = RoadOf(printer, com, devOption);
    if (!road) return 0;
    DeviceCheckWindow view(printer, window);
    return FetchDeviceRecord(
        *road,
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view},
        record, reporting, out);
}

}  // namespace

void DispatchUserAuthRefresh(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, SheetState* sheet,
                             DocDMode* settings) {
    const std::unique_ptr<DeviceRoad> road = RoadOf(printer, com, devOption);
    if (!road || !settings) return;
    DeviceCheckWindow view(printer, window);
    RefreshAuthSettings(*road, sheet, printer, *devOption, *settings, &view);
}

int DispatchHeaderFooter(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                         SheetState* sheet) {
    return Fetch(DeviceRecord::HeaderFooter, false, window, printer, com, devOption, settings, sheet);
}

int DispatchHeaderFooterReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                  SheetState* sheet) {
    return Fetch(DeviceRecord::HeaderFooter, true, window, printer, com, devOption, settings, sheet);
}

int DispatchOverlayList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                        SheetState* sheet) {
    return Fetch(DeviceRecord::OverlayList, false, window, printer, com, devOption, settings, sheet);
}

int DispatchOverlayListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                 SheetState* sheet) {
    return Fetch(DeviceRecord::OverlayList, true, window, printer, com, devOption, settings, sheet);
}

int DispatchTintBlockList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                          SheetState* sheet, void* out) {
    return Fetch(DeviceRecord::TintBlocks, false, window, printer, com, devOption, settings, sheet, out);
}

int DispatchTintBlockListReporting(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                                   SheetState* sheet, void* out) {
    return Fetch(DeviceRecord::TintBlocks, true, window, printer, com, devOption, settings, sheet, out);
}

int DispatchIccProfileList(HWND window, HANDLE printer, OAPICom* com, DevOption* devOption, DocDMode* settings,
                           SheetState* sheet, void* out) {
    return Fetch(DeviceRecord::IccProfiles, false, window, printer, com, devOption, settings, sheet, out);
}

int DispatchPrinterEvent(HANDLE printer, const wchar_t* printerName, OAPICom* com, DevOption* devOption,
                         DocDMode* settings) {
    const std::unique_ptr<DeviceRoad> road = RoadOf(printer, com, devOption);
    return road ? PrinterEventInit(*road, printer, printerName, *devOption, settings) : 0;
}

int DispatchHeaderFooterAndOverlay(HWND window, HANDLE printer, const wchar_t* printerName, OAPICom* com,
                                   DevOption* devOption, DocDMode* settings, SheetState* sheet) {
    const std::unique_ptr<DeviceRoad> road = RoadOf(printer, com, devOption);
    if (!road) return 0;
    DeviceCheckWindow view(printer, window);
    return FetchHeaderFooterAndOverlay(
        *road,
        {.com = com, .sheet = sheet, .printer = printer, .devOption = devOption, .settings = settings, .view = &view},
        printerName);
}

}  // namespace orbelis::ui
