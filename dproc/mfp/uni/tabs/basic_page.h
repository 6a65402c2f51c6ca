// The Basic page: what the job is printed on, how often, and how it leaves the printer.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& BasicPage();

}  // namespace orbelis::ui
