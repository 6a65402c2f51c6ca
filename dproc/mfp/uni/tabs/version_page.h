// The Version page: what the version information popup shows, on a page of its own in a build without the Other page.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& VersionPage();

}  // namespace orbelis::ui

// Exported; 0 for every message in a build with the Other page.
extern "C" INT_PTR CALLBACK Prc_DocVersionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
