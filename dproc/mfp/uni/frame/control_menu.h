// A menu that a sheet offers on the controls of its pages, before their context help: the one of My Tab, which adds
// a control of any tab to it. The frame asks it for every page; the menu decides whether it has anything to offer.
#pragma once

#include <windows.h>

namespace orbelis::ui {

class Dialog;

// Answers whether it showed a menu. The point is on the screen; (-1, -1) when the keyboard asked.
using ControlMenu = bool (*)(Dialog& dialog, HWND control, POINT screen);

void SetControlMenu(ControlMenu menu);
bool OfferControlMenu(Dialog& dialog, HWND control, POINT screen);

}  // namespace orbelis::ui
