// The Watermarks/Forms page: whether a watermark is printed, which of the sheet's watermarks it is, and their editor.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& WatermarksPage();

// The reduced form, of a build without the full one: the watermarks, the overlay forms and the driver's copy
// protection, on template 190. Hooks, hints and rules know it as page 104, as the full form.
const DialogDescriptor& WatermarksPageReduced();

}  // namespace orbelis::ui
