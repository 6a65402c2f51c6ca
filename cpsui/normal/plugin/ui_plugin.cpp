#include "cpsui/normal/plugin/ui_plugin.h"

#include <cstring>

#include "base/guard.h"
#include "common/model/model_registry.h"
#include "common/stores/dev_option_store.h"
#include "cpsui/normal/plugin/devmode/private_devmode.h"
#include "cpsui/normal/plugin/devmode/wake_on_call.h"
#include "cpsui/normal/plugin/job/document_events.h"
#include "cpsui/normal/plugin/plugin_model.h"
#include "cpsui/normal/plugin/queries/device_capabilities.h"
#include "cpsui/normal/plugin/setup/printer_events.h"
#include "cpsui/normal/plugin/sheets/option_items.h"
#include "cpsui/normal/plugin/sheets/property_sheets.h"

namespace orbelis::plugin {
namespace {

/// Runs `body` at the border, with the printer's model bound. Without that model there is nothing to build on: the
/// answer is `withoutModel`, and a failure says why the model is missing.
template <class Body>
HRESULT WithModel(HANDLE printer, Body&& body, HRESULT withoutModel = E_FAIL) noexcept {
    return GuardResult([&] {
        if (AttachModelByPrinterHandle(printer)) return body();
        if (FAILED(withoutModel)) ReportModelFailure(ModelNameOfPrinter(printer));
        return withoutModel;
    });
}

template <class Body>
HRESULT WithModelOfSheet(const PROPSHEETUI_INFO* info, Body&& body) noexcept {
    if (!info || !info->lParamInit) return FailWith(ERROR_INVALID_PARAMETER);
    return WithModel(SheetParamsOf(*info).hPrinter, body);
}

}  // namespace

HRESULT CPsUIPlugin::GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) noexcept {
    const bool known = mode == OEMGI_GETSIGNATURE || mode == OEMGI_GETVERSION || mode == OEMGI_GETPUBLISHERINFO ||
                       mode == OEMGI_GETREQUESTEDHELPERINTERFACES;
    if (!needed || !known) return FailWith(ERROR_INVALID_PARAMETER);
    *needed = sizeof(DWORD);
    if (!buffer || size < sizeof(DWORD)) return FailWith(ERROR_INSUFFICIENT_BUFFER);
    if (mode == OEMGI_GETPUBLISHERINFO) {
        *needed = 0;
        return FailWith(ERROR_NOT_SUPPORTED);
    }
    // 1 is the version, and also the bit that asks for the core's helper.
    const DWORD answer = mode == OEMGI_GETSIGNATURE ? kDocDModeSignature : 1;
    std::memcpy(buffer, &answer, sizeof answer);
    return S_OK;
}

HRESULT CPsUIPlugin::DevMode(DWORD mode, OEMDMPARAM* param) noexcept {
    if (!param) return FailWith(ERROR_INVALID_PARAMETER);
    return GuardResult([&] {
        const bool known = mode >= OEMDM_SIZE && mode <= OEMDM_MERGE;
        // The spooler asks for the size while it adds a printer, before that has a hardware ID.
        const bool needsModel = known && (mode != OEMDM_SIZE || param->pOEMDMOut);
        if (!AttachModelByPrinterHandle(param->hPrinter) && needsModel) {
            return ReportModelFailure(ModelNameOfPrinter(param->hPrinter));
        }
        // A call that is refused still breaks the order of calls that arms the wake-up.
        WakeDeviceIfDue(mode, *param);
        return known ? ProcessDocDMode(mode, *param) : FailWith(ERROR_INVALID_PARAMETER);
    });
}

HRESULT CPsUIPlugin::PublishDriverInterface(IUnknown* helper) noexcept {
    if (!driverUi_) driverUi_ = TryQuery<IPrintOemDriverUI>(helper);
    return driverUi_ ? S_OK : E_FAIL;
}

HRESULT CPsUIPlugin::CommonUIProp(DWORD mode, OEMCUIPPARAM* param) noexcept {
    if (!param) return FailWith(ERROR_INVALID_PARAMETER);
    return WithModel(param->hPrinter, [&] {
        block_.commonUi = param;
        block_.driverUi = driverUi_.Get();
        if (const auto devOption = ReadDevOptionRecord(param->hPrinter)) block_.devOption = *devOption;
        return HandleCommonUIProp(mode, *param, block_);
    });
}

HRESULT CPsUIPlugin::DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) noexcept {
    return WithModelOfSheet(info, [&] { return HandleDocumentSheet(*info, lParam, block_); });
}

HRESULT CPsUIPlugin::DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) noexcept {
    return WithModelOfSheet(info, [&] { return HandlePrinterSheet(*info, lParam, block_); });
}

HRESULT CPsUIPlugin::DeviceCapabilities(OEMUIOBJ*, HANDLE printer, PWSTR, WORD capability, void* output, DEVMODEW*,
                                        void* privatePart, DWORD coreAnswer, DWORD* result) noexcept {
    if (!result) return E_POINTER;
    const CapabilityQuery query{capability, output, static_cast<const DocDMode*>(privatePart), coreAnswer};
    return WithModel(
        printer, [&] { return AnswerCapability(BoundPrinter(printer), query, *result); }, E_NOTIMPL);
}

HRESULT CPsUIPlugin::UpgradePrinter(DWORD level, BYTE* upgradeInfo) noexcept {
    return GuardResult(
        [&] { return HandleUpgrade(level, reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(upgradeInfo)); });
}

HRESULT CPsUIPlugin::PrinterEvent(PWSTR printerName, INT event, DWORD, LPARAM) noexcept {
    return GuardResult([&] { return HandlePrinterEvent(printerName ? printerName : L"", event); });
}

HRESULT CPsUIPlugin::DriverEvent(DWORD event, DWORD, BYTE*, LPARAM) noexcept {
    return GuardResult([&] { return HandleDriverEvent(event); });
}

HRESULT CPsUIPlugin::QueryColorProfile(HANDLE printer, OEMUIOBJ*, DEVMODEW*, void*, ULONG queryMode, void* profile,
                                       ULONG* size, FLONG* flags) noexcept {
    // The profile's name is the family's, so the answer does not wait on the model; a model that cannot be attached
    // fails the core's next call that needs it.
    Guard([&] { AttachModelByPrinterHandle(printer); });
    if (queryMode != QCP_DEVICEPROFILE) return E_FAIL;
    if (!size) return FailWith(ERROR_INVALID_PARAMETER);
    static constexpr wchar_t kProfileName[] = L"VELDRW__.ICM";
    const ULONG room = std::exchange(*size, sizeof kProfileName);
    if (!profile || room < sizeof kProfileName) return FailWith(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(profile, kProfileName, sizeof kProfileName);
    if (flags) *flags = QCP_PROFILEDISK;
    return S_OK;
}

HRESULT CPsUIPlugin::DocumentEvent(HANDLE printer, HDC dc, INT event, ULONG inputSize, void* input, ULONG outputSize,
                                   void* output, INT* result) noexcept {
    if (!result) return E_POINTER;
    *result = DOCUMENTEVENT_FAILURE;
    const DocumentEventCall call{printer, dc, DOCUMENTEVENT_EVENT(event), inputSize, input, outputSize, output};
    return WithModel(printer, [&] { return HandleDocumentEvent(call, *result); });
}

}  // namespace orbelis::plugin
