// The Layout page: how the pages are placed on the sheets.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& LayoutPage();

}  // namespace orbelis::ui
