// The pages of the two sheets. Each has its template in VELDRW_S and its procedure and title in VELDRW_U; a page whose
// template is not there is left out. These fail, and add no more, when the sheet refuses a page (but for a My Tab that
// has other pages beside it).
#pragma once

#include "common/sheet/host_settings_block.h"

namespace orbelis::plugin {

/// Which pages there are depends on the block's My Tab flags.
HRESULT AddDocumentPages(PROPSHEETUI_INFO& info, DocumentBlock& block);

HRESULT AddPrinterPages(PROPSHEETUI_INFO& info, PrinterBlock& block);

}  // namespace orbelis::plugin
