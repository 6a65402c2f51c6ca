// Installs printers whose configuration DLL is the stand-in core, so that DocumentPropertiesW and DeviceCapabilitiesW
// of any program reach the plug-in. The files come from the build folder that the calling program lies in. Several
// programs may install at once. A failure is thrown as CXDException.
#pragma once

#include <string>
#include <vector>

#include "host/core/dev_mode.h"

namespace orbelis::host {

struct PrinterModel {
    std::wstring_view name;
    std::wstring_view hardwareId;
};

inline constexpr PrinterModel kTarvosC450{L"Orbelis Tarvos C450", L"ORBELISTarvosC450"};
inline constexpr PrinterModel kTarvosC650{L"Orbelis Tarvos C650", L"ORBELISTarvosC650"};

/// The first is the default.
inline constexpr PrinterModel kSampleModels[] = {kTarvosC450, kTarvosC650};

struct PrinterSetup {
    std::wstring name;
    PrinterModel model = kTarvosC450;
    std::wstring driverName;  ///< the model's name when empty
    std::wstring portName = L"NUL:";
    std::wstring printProcessor = L"WinPrint";
    std::vector<std::wstring> dependentFiles;
};

/// Brings the driver's files up to date, adds the printer and sends the plug-in the event of its installation.
void InstallPrinter(const PrinterSetup& setup);

/// Nothing for a printer that does not exist.
void RemovePrinter(const std::wstring& name);

/// Makes sure that the sample printer of that name (the default one for none) is installed from the present files, and
/// answers its name. It keeps its stored settings until the model data changes. Throws kNotFound for another name.
std::wstring InstallSamplePrinter(std::wstring_view name = {});

/// Makes `settings` the printer's default.
void StoreDefaultDevMode(HANDLE printer, DevMode settings);

}  // namespace orbelis::host
