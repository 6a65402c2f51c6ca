// The popups in which the device library sets the paper of each tray. The device library opens and runs them itself;
// these descriptors tell the frame of their texts, so that they are laid out and checked as every dialog is.
#pragma once

#include <vector>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

std::vector<const DialogDescriptor*> TrayMediaPopups();

}  // namespace orbelis::ui
