// The Finishing page: stapling, punching, folding and the output. Type 1 has only stapling, punching and the output.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& FinishingPage();
const DialogDescriptor& FinishingPageType1();

}  // namespace orbelis::ui
