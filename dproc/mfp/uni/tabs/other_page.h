// The Other page: job options that belong to no other page, the user's two switches and the version information.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& OtherPage();

}  // namespace orbelis::ui

// Exported; 0 for every message in a build with the Version page in its place.
extern "C" INT_PTR CALLBACK Prc_DocOtherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
