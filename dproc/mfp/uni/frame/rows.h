// Everything that a dialog's descriptor is written with.
#pragma once

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/rows/buttons.h"
#include "dproc/mfp/uni/frame/rows/combo.h"
#include "dproc/mfp/uni/frame/rows/displays.h"
#include "dproc/mfp/uni/frame/rows/folder_choice.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"
#include "dproc/mfp/uni/frame/rows/list_view.h"
#include "dproc/mfp/uni/frame/rows/numbers.h"
#include "dproc/mfp/uni/frame/rows/page_tabs.h"
#include "dproc/mfp/uni/frame/rows/password.h"
#include "dproc/mfp/uni/frame/rows/slider.h"
#include "dproc/mfp/uni/frame/rows/text_edit.h"
