// The Other page: job options that belong to no other page, the user's two switches and the version information.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& OtherPage();

// The text of a switch shortened to `room` pixels as `width` measures it, or none when it fits. An ampersand marks the
// letter after it and takes no room of its own. A text that ends in its accelerator, as in "(&W)", keeps that at the
// end; the first character always stays.
std::optional<std::wstring> ShortenSwitchText(std::wstring_view text, int room,
                                              const std::function<int(std::wstring_view)>& width);

}  // namespace orbelis::ui

// Exported; 0 for every message in a build with the Version page in its place.
extern "C" INT_PTR CALLBACK Prc_DocOtherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
