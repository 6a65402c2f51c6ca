// The colour settings popups, run on the device side for the UI library: filled from the model's lists and the
// registered colour profiles, checked against the constraints at every change, and drawn here.
#pragma once

#include <windows.h>

#include <optional>

namespace orbelis::device {

// The result of a message that the popup handled; nothing for one that the UI library handles itself, and for an id
// that is no colour settings popup under the model's dialog type.
std::optional<INT_PTR> HandleColourSettingsMessage(int dialogId, HWND dialog, UINT message, WPARAM wParam,
                                                   LPARAM lParam);

}  // namespace orbelis::device
