// The Quality page: colour mode and colour setting, resolution, and the switches of print quality.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& QualityPage();

}  // namespace orbelis::ui
