// The Watermarks/Forms page: whether a watermark is printed, which of the sheet's watermarks it is, and their editor.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& WatermarksPage();

}  // namespace orbelis::ui
