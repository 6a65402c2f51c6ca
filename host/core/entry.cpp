// The configuration DLL of the printers that printer_setup.h installs: what the spooler calls for DocumentPropertiesW
// and DeviceCapabilitiesW.
#include <algorithm>

#include "base/guard.h"
#include "host/core/plugin_sheet.h"

namespace orbelis::host {
namespace {

constexpr LONG kFailed = -1;

const DEVMODEW* InputOf(const DOCUMENTPROPERTYHEADER& header) {
    return header.fMode & DM_IN_BUFFER ? header.pdmIn : nullptr;
}

void WriteOutput(const DOCUMENTPROPERTYHEADER& header, const DevMode& settings) {
    if (header.pdmOut && (header.fMode & DM_OUT_BUFFER)) {
        std::ranges::copy(settings.AsBytes(), reinterpret_cast<std::uint8_t*>(header.pdmOut));
    }
}

LONG AnswerWithoutSheet(DOCUMENTPROPERTYHEADER& header) {
    // The spooler already asks while it adds the printer, when the plug-in cannot know the model yet.
    DevMode settings(header.pszPrinterName, 0);
    const bool wantsSize = header.fMode == 0 || !header.pdmOut;
    Guard([&] {
        DriverCore core(header.pszPrinterName);
        settings = wantsSize ? core.BlankDevMode() : core.DocumentDevMode(InputOf(header));
    });
    if (wantsSize) return header.cbOut = settings.AsBytes().size();
    WriteOutput(header, settings);
    return IDOK;
}

/// Lends the plug-in's pages to the system's sheet.
struct Prompt {
    explicit Prompt(const DOCUMENTPROPERTYHEADER& header)
        : core(header.pszPrinterName),
          before(core.DocumentDevMode(InputOf(header))),
          sheet(core, before, header.fMode) {}

    DriverCore core;
    DevMode before;
    PluginSheet sheet;
    std::wstring title = sheet.Title();
};

LONG AnswerWithSheet(PROPSHEETUI_INFO& info, LPARAM lParam) {
    const auto& header = *reinterpret_cast<DOCUMENTPROPERTYHEADER*>(info.lParamInit);
    if (info.Reason == PROPSHEETUI_REASON_INIT) info.UserData = reinterpret_cast<ULONG_PTR>(new Prompt(header));
    auto* prompt = reinterpret_cast<Prompt*>(info.UserData);
    if (!prompt) return kFailed;
    switch (info.Reason) {
        case PROPSHEETUI_REASON_INIT:
            for (const HPROPSHEETPAGE page : prompt->sheet.TakePages()) {
                info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_ADD_HPROPSHEETPAGE, reinterpret_cast<LPARAM>(page), 0);
            }
            break;
        case PROPSHEETUI_REASON_GET_INFO_HEADER:
            reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam)->pTitle = prompt->title.data();
            break;
        case PROPSHEETUI_REASON_DESTROY:
            // Wine answers IDOK for a cancelled sheet too, so the output must be usable either way.
            WriteOutput(header, prompt->sheet.Applied().value_or(prompt->before));
            info.Result = prompt->sheet.Applied() ? CPSUI_OK : CPSUI_CANCEL;
            delete prompt;
            break;
    }
    return 1;
}

}  // namespace

extern "C" LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) {
    return Guard(kFailed, [&] {
        return info ? AnswerWithSheet(*info, lParam)
                    : AnswerWithoutSheet(*reinterpret_cast<DOCUMENTPROPERTYHEADER*>(lParam));
    });
}

extern "C" DWORD WINAPI DrvDeviceCapabilities(HANDLE, PWSTR printerName, WORD capability, void* output,
                                              DEVMODEW* input) {
    return Guard(DWORD{GDI_ERROR}, [&] { return DriverCore(printerName).Capability(capability, output, input); });
}

}  // namespace orbelis::host
