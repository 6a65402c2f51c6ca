// The stand-in for the system's PostScript driver core, for one printer. It creates the UI plug-in and calls it as
// Windows would; what a setting means is the plug-in's business alone.
//
// The plug-in's DLL stays loaded for the rest of the process. A failure is thrown as CXDException.
#pragma once

#include <string>

#include "base/com.h"
#include "host/core/dev_mode.h"
#include "host/core/driver_ui.h"
#include "platform/spooler.h"

namespace orbelis::host {

inline constexpr wchar_t kPluginFile[] = L"VELDRW_C.dll";

class DriverCore {
public:
    /// With the plug-in that is installed with the printer.
    explicit DriverCore(std::wstring printerName);

    /// With one that is linked into the program.
    DriverCore(std::wstring printerName, LPFNGETCLASSOBJECT getClassObject);

    DriverCore(const DriverCore&) = delete;
    DriverCore& operator=(const DriverCore&) = delete;

    const std::wstring& PrinterName() const { return printerName_; }
    HANDLE Printer() const { return printer_.Get(); }
    HMODULE PluginModule() const { return GetModuleHandleW(kPluginFile); }
    IPrintOemUI2& Plugin() const { return *plugin_.Get(); }
    DriverUi& Helper() const { return *helper_.Get(); }
    OEMUIOBJ* UiObject() { return &uiObject_; }

    /// Another of the plug-in's objects.
    template <class Interface>
    ComPtr<Interface> CreateObject(REFCLSID classId) const {
        ComPtr<Interface> object;
        ThrowIfFailed(Factory(classId)->CreateInstance(nullptr, IID_PPV_ARGS(object.GetAddressOf())));
        return object;
    }

    /// Zeroed where the plug-in's part is.
    DevMode BlankDevMode();

    /// The driver's defaults, whatever the printer has stored.
    DevMode FactoryDevMode();

    /// What DocumentPropertiesW answers: the driver's defaults, then the printer's, then `input` if there is one.
    DevMode DocumentDevMode(const DEVMODEW* input = nullptr);

    /// `input` is any application's DEVMODE.
    DevMode Merge(const DEVMODEW& input, const DevMode& base);

    /// What DeviceCapabilitiesW answers.
    DWORD Capability(WORD capability, void* output, const DEVMODEW* input = nullptr);

    HRESULT SendPrinterEvent(int event);
    HRESULT SendDriverEvent(DWORD event);

private:
    ComPtr<IClassFactory> Factory(REFCLSID classId) const;
    DWORD CallDevMode(DWORD mode, DevMode* input, DevMode* output);

    std::wstring printerName_;
    UniquePrinter printer_;
    LPFNGETCLASSOBJECT getClassObject_;
    OEMUIOBJ uiObject_{.cbSize = sizeof uiObject_};
    ComPtr<DriverUi> helper_ = MakeObject<DriverUi>();
    ComPtr<IPrintOemUI2> plugin_;
};

}  // namespace orbelis::host
