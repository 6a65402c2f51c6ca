// The overlay section of the Watermarks/Forms page: whether a form file is printed under or over the pages or made
// from the job, which one, on which pages and on which side; on models that also print forms stored in the device,
// one mode combo in place of the two checks. Its rows follow the watermark's in the page's descriptor.
#pragma once

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

Rows OverlayRows();

// The page's opening fits of the section: a chosen form that is gone and the mode that the shared folder allows.
bool FitOverlayChoice(Dialog& page);

}  // namespace orbelis::ui
