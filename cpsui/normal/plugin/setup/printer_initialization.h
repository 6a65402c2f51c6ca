// The first-time set-up of a printer whose model is bound. Each of its steps stands alone, and none reports a failure.
#pragma once

#include <windows.h>

#include <string>

namespace orbelis::plugin {

/// Also notes in the printer's data that it has run.
void InitializePrinter(const std::wstring& printerName);

/// True as well for a printer that the caller may not administer, so that no set-up is tried.
bool IsPrinterInitialized(const std::wstring& printerName);

/// Gives a printer that has no default DEVMODE the driver's.
bool EnsurePrinterDefaultDevMode(HANDLE printer);

}  // namespace orbelis::plugin
