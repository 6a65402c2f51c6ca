// The Quality page of a monochrome model: resolution, smoothing, draft, thinning, toner save and the image adjustment.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& QualityMonoPage();

}  // namespace orbelis::ui
