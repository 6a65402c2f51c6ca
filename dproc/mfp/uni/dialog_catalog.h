// Every page and popup of the library. The constraint engine takes its items from here, and the tests their dialogs.
#pragma once

#include <vector>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Pages first: a popup that checks a change under the id of a page's control means that control.
std::vector<const DialogDescriptor*> AllDialogs();

}  // namespace orbelis::ui
