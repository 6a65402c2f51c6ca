// Every page and popup of the library. The constraint engine takes its items from here, and the tests their dialogs.
#pragma once

#include <vector>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Pages first: of two controls for one feature, a rule acts on the earlier.
std::vector<const DialogDescriptor*> AllDialogs();

}  // namespace orbelis::ui
