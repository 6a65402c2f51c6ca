// Everything that a dialog's descriptor is written with.
#pragma once

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/rows/buttons.h"
#include "dproc/mfp/uni/frame/rows/combo.h"
#include "dproc/mfp/uni/frame/rows/displays.h"
#include "dproc/mfp/uni/frame/rows/numbers.h"
#include "dproc/mfp/uni/frame/rows/password.h"
#include "dproc/mfp/uni/frame/rows/text_edit.h"
