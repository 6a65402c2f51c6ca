// The Settings tab of the printer's properties: the printer's own switches (spooling, constraint messages, server
// forms, shared forms, the output method), and the popups of secure print, authentication, wake-on-LAN, user paper
// and the custom tab's management.
#pragma once

#include <windows.h>

#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& PrinterSettingsPage();
const DialogDescriptor& MyTabManagementPopup();

// 1 when the model wakes its printer over the network, and so keeps its MAC address; else 0.
int GetWakeOnLanModelKind(const ModelCapabilities& capabilities);

}  // namespace orbelis::ui

extern "C" INT_PTR CALLBACK Prc_PrnSettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
