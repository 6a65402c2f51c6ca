/*
 * Drives the UI plug-in for one printer: gets its class factory, creates it, hands it the helper
 * and then passes settings through it. Settings are built in layers: a blank DEVMODE of the size
 * that the plug-in asks for, its defaults, the printer's stored settings and last the caller's
 * input. The two layers above the defaults go through Merge, where the plug-in converts the
 * private part before it merges it. A failing plug-in call throws, except that events return their
 * result and capabilities fall back on the core's answer.
 */
#include "host/core/driver_core.h"

#include "base/file.h"
#include "platform/module.h"

namespace orbelis::host {
namespace {

LPFNGETCLASSOBJECT LoadPlugin() {
    // Runs once per process and never frees the DLL, so the entry point stays valid. A throw
    // leaves the static unset, and the next call tries again.
    static const auto entry = [] {
        const HMODULE module = LoadLibraryW(JoinPath(DriverFilesDirectory(), kPluginFile).c_str());
        const auto found = FindExport<decltype(DllGetClassObject)>(module, "DllGetClassObject");
        if (!found) ThrowLastError();
        return found;
    }();
    return entry;
}

/// What the core knows without a printer description.
DWORD CoreAnswer(WORD capability, const DEVMODEW& devMode) {
    constexpr DWORD kLandscapeRotation = 90;
    switch (capability) {
        case DC_FIELDS: return devMode.dmFields;
        case DC_SIZE: return devMode.dmSize;
        case DC_EXTRA: return devMode.dmDriverExtra;
        case DC_VERSION: return devMode.dmSpecVersion;
        case DC_DRIVER: return devMode.dmDriverVersion;
        case DC_ORIENTATION: return kLandscapeRotation;
        // Zero is a valid count of papers, while GDI_ERROR below says that the capability is not
        // supported.
        case DC_PAPERS:
        case DC_PAPERSIZE:
        case DC_PAPERNAMES: return 0;
        default: return GDI_ERROR;
    }
}

}  // namespace

DriverCore::DriverCore(std::wstring printerName) : DriverCore(std::move(printerName), LoadPlugin()) {}

DriverCore::DriverCore(std::wstring printerName, LPFNGETCLASSOBJECT getClassObject)
    : printerName_(std::move(printerName)), getClassObject_(getClassObject) {
    printer_ = OpenPrinterByName(printerName_, PRINTER_ALL_ACCESS);
    if (!printer_) ThrowLastError();
    plugin_ = CreateObject<IPrintOemUI2>(CLSID_OEMUI);
    // The plug-in is queried before it receives the helper. The answers are dropped; only a
    // failure matters, and it ends the construction.
    for (const DWORD mode : {OEMGI_GETSIGNATURE, OEMGI_GETVERSION, OEMGI_GETREQUESTEDHELPERINTERFACES}) {
        DWORD answer = 0;
        DWORD needed = 0;
        ThrowIfFailed(plugin_->GetInfo(mode, &answer, sizeof answer, &needed));
    }
    ThrowIfFailed(plugin_->PublishDriverInterface(helper_.Get()));
}

ComPtr<IClassFactory> DriverCore::Factory(REFCLSID classId) const {
    ComPtr<IClassFactory> factory;
    ThrowIfFailed(getClassObject_(classId, IID_PPV_ARGS(factory.GetAddressOf())));
    return factory;
}

// Without an output the buffer size is zero, and the plug-in writes the size that it needs into
// cbBufSize, which is returned. One object may be both input and output; then no private input is
// passed, as that part is still to be filled.
DWORD DriverCore::CallDevMode(DWORD mode, DevMode* input, DevMode* output) {
    OEMDMPARAM param{.cbSize = sizeof param,
                     .pdriverobj = &uiObject_,
                     .hPrinter = Printer(),
                     .hModule = PluginModule(),
                     .pPublicDMIn = input ? &input->Public() : nullptr,
                     .pPublicDMOut = output ? &output->Public() : nullptr,
                     .pOEMDMIn = input && input != output ? input->PluginPart() : nullptr,
                     .pOEMDMOut = output ? output->PluginPart() : nullptr,
                     .cbBufSize = output ? output->PluginSize() : 0};
    ThrowIfFailed(plugin_->DevMode(mode, &param));
    return param.cbBufSize;
}

DevMode DriverCore::BlankDevMode() {
    return DevMode(printerName_, CallDevMode(OEMDM_SIZE, nullptr, nullptr));
}

DevMode DriverCore::FactoryDevMode() {
    DevMode defaults = BlankDevMode();
    CallDevMode(OEMDM_DEFAULT, &defaults, &defaults);
    return defaults;
}

DevMode DriverCore::DocumentDevMode(const DEVMODEW* input) {
    DevMode devMode = FactoryDevMode();
    const auto printer = QueryPrinter(Printer());
    // The printer's settings go on before the input, so a field that the input does not announce
    // starts from the printer's value. A printer without stored settings leaves the defaults.
    if (printer && printer->pDevMode) devMode = Merge(*printer->pDevMode, devMode);
    return input ? Merge(*input, devMode) : devMode;
}

DevMode DriverCore::Merge(const DEVMODEW& input, const DevMode& base) {
    DevMode given = DevMode::FromApplication(input, base);
    DevMode converted = given;
    // The plug-in converts onto the base's private part, so whatever it does not write keeps the
    // base's value. The base is copied because PluginPart is not const.
    std::memcpy(converted.PluginPart(), DevMode(base).PluginPart(), base.PluginSize());
    CallDevMode(OEMDM_CONVERT, &given, &converted);

    // The merge sees the application's own public fields again, with the private part that the plug-in accepted.
    std::memcpy(given.PluginPart(), converted.PluginPart(), base.PluginSize());
    DevMode merged = given;
    // `given` keeps only the flags accepted from the input, `merged` has those of both. If the
    // input announces copies and the base copies and paper size, `given` shows copies alone and
    // `merged` shows both.
    merged.Public().dmFields |= base.Public().dmFields;
    CallDevMode(OEMDM_MERGE, &given, &merged);
    return merged;
}

DWORD DriverCore::Capability(WORD capability, void* output, const DEVMODEW* input) {
    // Without an input the answer rests on the driver's defaults, not on what the printer has
    // stored.
    DevMode devMode = input ? DocumentDevMode(input) : FactoryDevMode();
    const DWORD coreAnswer = CoreAnswer(capability, devMode.Public());
    DWORD answer = coreAnswer;
    const HRESULT result = plugin_->DeviceCapabilities(&uiObject_, Printer(), printerName_.data(), capability, output,
                                                       &devMode.Public(), devMode.PluginPart(), coreAnswer, &answer);
    // Only S_OK makes the plug-in's answer count; even another success code such as S_FALSE keeps
    // the core's.
    return result == S_OK ? answer : coreAnswer;
}

HRESULT DriverCore::SendPrinterEvent(int event) {
    return plugin_->PrinterEvent(printerName_.data(), event, PRINTER_EVENT_FLAG_NO_UI, 0);
}

HRESULT DriverCore::SendDriverEvent(DWORD event) {
    // The record below only points to the name, so the string must outlive the call.
    std::wstring driverName = DriverNameOf(Printer());
    DRIVER_INFO_3W driver{.cVersion = 3, .pName = driverName.data()};
    return plugin_->DriverEvent(event, 3, reinterpret_cast<BYTE*>(&driver), 0);
}

}  // namespace orbelis::host
