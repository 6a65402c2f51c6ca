// The media type popups of the Basic page: the paper that lies in each tray (type, weight, colour, pre-punching), or
// that the automatic tray choice looks for, with what the device itself reports in its trays.
//
// The tray popup edits the tray entries of the settings one at a time: its list chooses the tray, which becomes the
// settings' tray while the popup is open, and its combos edit that tray's entry. When it closes, however it closes,
// the settings' tray and media type are those it opened with.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

const DialogDescriptor& TrayMediaTypePopup();
const DialogDescriptor& AutoTrayMediaTypePopup();

INT_PTR OpenTrayMediaTypeDlg(HWND parent, const PageContext* context);
INT_PTR OpenAutoTrayMediaTypeDlg(HWND parent, const PageContext* context);

// Whether a combo of media types lists the type: a custom type only while its base is one of the model's types.
bool IsMediaTypeOffered(Dialog& dialog, const OptionRecord& type);

}  // namespace orbelis::ui
