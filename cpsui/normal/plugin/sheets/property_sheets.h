// The life of the two property sheets: preparing the block that their pages work on, adding the pages, and clearing
// up. The printer's model is bound.
#pragma once

#include "common/sheet/host_settings_block.h"

namespace orbelis::plugin {

inline OEMUIPSPARAM& SheetParamsOf(const PROPSHEETUI_INFO& info) {
    return *reinterpret_cast<OEMUIPSPARAM*>(info.lParamInit);
}

HRESULT HandleDocumentSheet(PROPSHEETUI_INFO& info, LPARAM lParam, DocumentBlock& block);
HRESULT HandlePrinterSheet(PROPSHEETUI_INFO& info, LPARAM lParam, DocumentBlock& block);

}  // namespace orbelis::plugin
