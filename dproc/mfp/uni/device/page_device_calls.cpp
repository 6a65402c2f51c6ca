#include "dproc/mfp/uni/device/page_device_calls.h"

#include "common/device/open_api_library.h"
#include "dproc/mfp/uni/device/device_dispatchers.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

OAPICom* ComOf(SheetState* sheet) {
    return sheet ? static_cast<OAPICom*>(sheet->oapiCom) : nullptr;
}

using SheetFetch = int (*)(HWND, HANDLE, OAPICom*, DevOption*, DocDMode*, SheetState*);

bool FetchIntoSheet(Dialog& dialog, SheetFetch fetch) {
    SheetState* sheet = GetSheetState(dialog.Context());
    return sheet &&
           fetch(dialog.Window(), dialog.Printer(), ComOf(sheet), &dialog.DeviceOptions(), &dialog.Settings(), sheet);
}

using ListFetch = int (*)(HWND, HANDLE, OAPICom*, DevOption*, DocDMode*, SheetState*, void*);

bool FetchList(Dialog& dialog, ListFetch fetch, std::span<uint8_t> list) {
    SheetState* sheet = GetSheetState(dialog.Context());
    return fetch(dialog.Window(), dialog.Printer(), ComOf(sheet), &dialog.DeviceOptions(), &dialog.Settings(), sheet,
                 list.data());
}

}  // namespace

void FetchDeviceUserInfo(Dialog& dialog) {
    SheetState* sheet = GetSheetState(dialog.Context());
    if (!sheet || !BindOpenApiLibrary()) return;
    DispatchUserAuthRefresh(dialog.Window(), dialog.Printer(), ComOf(sheet), &dialog.DeviceOptions(), sheet,
                            &dialog.Settings());
}

void RefreshDeviceOptionsForPreset(Dialog& dialog) {
    DevOption& devOption = dialog.DeviceOptions();
    if (!devOption.AutoAcquisition) return;
    const std::wstring printerName = PrinterNameOf(dialog.Printer());
    DispatchPrinterEvent(dialog.Printer(), printerName.c_str(), ComOf(GetSheetState(dialog.Context())), &devOption,
                         &dialog.Settings());
}

bool GetDeviceHeaderFooterList(Dialog& dialog, bool reporting) {
    return FetchIntoSheet(dialog, reporting ? DispatchHeaderFooterReporting : DispatchHeaderFooter);
}

bool GetDeviceOverlayList(Dialog& dialog, bool reporting) {
    return FetchIntoSheet(dialog, reporting ? DispatchOverlayListReporting : DispatchOverlayList);
}

bool GetDeviceHeaderFooterAndOverlay(Dialog& dialog) {
    SheetState* sheet = GetSheetState(dialog.Context());
    if (!sheet) return false;
    const std::wstring printerName = PrinterNameOf(dialog.Printer());
    return DispatchHeaderFooterAndOverlay(dialog.Window(), dialog.Printer(), printerName.c_str(), ComOf(sheet),
                                          &dialog.DeviceOptions(), &dialog.Settings(), sheet);
}

bool GetDeviceTintBlockList(Dialog& dialog, bool reporting, std::span<uint8_t, kTintBlockListSize> list) {
    return FetchList(dialog, reporting ? DispatchTintBlockListReporting : DispatchTintBlockList, list);
}

bool GetDeviceFileInfo(Dialog& dialog, std::span<uint8_t, kIccProfileListSize> list) {
    return FetchList(dialog, DispatchIccProfileList, list);
}

}  // namespace orbelis::ui
