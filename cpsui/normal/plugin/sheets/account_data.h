// Printer data "ChargeNumber" and "Host". Both are texts of a fixed size, without a terminator when they are full.
#pragma once

#include "common/sheet/host_settings_block.h"

namespace orbelis::plugin {

/// A value that is missing or too long leaves its field as it is.
void LoadPrinterAccountValues(HANDLE printer, PrinterUserSettings& account);

void StorePrinterAccountValues(HANDLE printer, const PrinterUserSettings& account);

}  // namespace orbelis::plugin
