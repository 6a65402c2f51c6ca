// The plug-in's share of the core's own pages. It adds one hidden item to each sheet, only to be called back when the
// user applies, and hides the core's items that its own pages replace.
#pragma once

#include "common/sheet/host_settings_block.h"

namespace orbelis::plugin {

/// `mode` is OEMCUIP_DOCPROP or OEMCUIP_PRNPROP. A call without an array of items asks how many there are.
HRESULT HandleCommonUIProp(DWORD mode, OEMCUIPPARAM& param, DocumentBlock& block);

}  // namespace orbelis::plugin

// The items' callbacks, which the core and the pages call.
extern "C" LONG APIENTRY OEMDocUICallBack(CPSUICBPARAM* call, OEMCUIPPARAM* param);
extern "C" LONG APIENTRY OEMPrinterUICallBack(CPSUICBPARAM* call, OEMCUIPPARAM* param);
