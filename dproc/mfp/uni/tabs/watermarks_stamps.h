// The stamp half of the Watermarks/Forms page: the switches of copy protection, the date and page number, the header
// and footer and the numbering, and the buttons that open their popups. A model shows only those that it offers.
#pragma once

#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

Rows WatermarksStampRows();

// Those of the page's reduced form: only the driver's own copy protection, which needs no list of operations.
Rows DriverCopyProtectRows();

// For the page's onOpen: without a list of operations, the copy protection button moves up under its switch.
void PlaceCopyProtectionButton(Dialog& page);

// The popup that the copy protection button opens, as the model's kind of copy protection chooses it.
INT_PTR OpenCopyProtectionPopup(HWND parent, const PageContext* context);

}  // namespace orbelis::ui
