// The Quality page of a monochrome printer: colour setting, resolution, toner save and the image adjustment.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& QualityPrinterMonoPage();

}  // namespace orbelis::ui
