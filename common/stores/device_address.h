// The network address (host name or IP address) of the device behind a printer's port. Empty when none is found.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/records/dev_option.h"

namespace orbelis {

/// From the port; for a network port that tells nothing, the address that StorePrinterIPAddress last found.
std::string GetPrinterDeviceAddress(HANDLE printer);

/// The address of the port, or the one that the administrator typed, as the device options say.
std::string GetDeviceAddressText(HANDLE printer, const DevOption& options);

/// Keeps the port's address as printer data "IPAddress".
bool StorePrinterIPAddress(const std::wstring& printerName);

/// Asks the port's monitor, then the registry keys of the known monitors, then reads the port's name.
std::wstring GetAddressFromPort(const std::wstring& port, const std::wstring& server = {});

/// Without port number and brackets.
std::wstring ExtractUrlHost(const std::wstring& url);

}  // namespace orbelis
