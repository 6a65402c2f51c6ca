// The Cover Page page: covers, interleaved transparencies, carbon copies, the per-page lists and the inserter's covers;
// or, in type 1, separator pages.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& CoverPage();

// Type 1: separator pages in place of the per-page lists and the inserter's covers.
const DialogDescriptor& CoverPageType1();

// Type 3: the inserter's covers go with pages of their own.
const DialogDescriptor& CoverPageType3();

}  // namespace orbelis::ui
