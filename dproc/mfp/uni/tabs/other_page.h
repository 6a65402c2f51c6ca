// The Other page: job options that belong to no other page, the user's two switches and the version information.
#pragma once

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& OtherPage();

}  // namespace orbelis::ui
