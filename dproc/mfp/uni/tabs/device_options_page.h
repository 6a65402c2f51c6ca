// The Device Options tab of the printer's properties: the options installed in the printer and its device settings,
// what its trays hold, the passphrase of encrypted jobs, and the ways to its web pages and consumables.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "common/model/capabilities/device_options.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& DeviceOptionsPage();

// How the printer tells who prints ("DevUserAuthentication"): 1 not at all, 3 by itself, 2 by a general server,
// 4 by an internal one, 5 and 6 by itself and a general or an internal server; 0 for anything else.
uint8_t GetDevUserAuthenticationMode(const DevOption& current, const DeviceOptionList& options);

// Choosing a value of an optional input tray "OpInTrayN": enabling tray N enables those below it, anything else
// disables those above it.
void ChooseDeviceOptionValue(DevOption& current, const DeviceOptionList& options, size_t option, size_t value);

}  // namespace orbelis::ui

extern "C" INT_PTR CALLBACK Prc_PrnDeviceOptionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
