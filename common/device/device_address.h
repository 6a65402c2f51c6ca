// Where a printer's device is found before any check talks to it: its network address through the device library,
// and, for a printer on a USB port, whether its queue lets a status job through now.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/records/dev_option.h"

namespace orbelis {

/// The answers of GetPrinterIPAddressChecked.
enum AddressCode : int {
    kAddressFound = 0,  ///< or a USB printer that is ready
    kAddressMissingArgument = 1,
    kAddressNoProcedure = 2,  ///< also when the device library does not load
    kAddressPrinterNotOpened = 3,
    kAddressNone = 4,  ///< no port check asked, an older system, or not a USB port
    kUsbNoBidi = 5,
    kUsbOffline = 6,
    kUsbPaused = 7,
    kUsbJobsWaiting = 8,
    kUsbKeepsPrintedJobs = 9,  ///< counts as ready
};

/// On kAddressFound and kUsbKeepsPrintedJobs the buffer holds at most size - 1 characters of the address (empty for
/// a USB printer); `usb` (when given) is then set to 1 for a printer on a USB port.
int GetPrinterIPAddressChecked(bool checkPort, const wchar_t* printerName, const DevOption* devOption, uint32_t* usb,
                               char* address, int addressSize);

/// Whether a present USB printing device has this port, compared without case.
bool IsUsbPrintPortName(std::wstring_view port);
bool IsPrinterOnUsbPort(HANDLE printer);

struct PrinterQueueState {
    DWORD status = 0;
    DWORD attributes = 0;
    bool hasJobs = false;
};
std::optional<PrinterQueueState> GetPrinterQueueState(HANDLE printer);

/// The code of a USB printer's queue, in the order in which its states are judged; nothing read counts as ready.
int JudgeUsbQueue(const std::optional<PrinterQueueState>& state);

}  // namespace orbelis
