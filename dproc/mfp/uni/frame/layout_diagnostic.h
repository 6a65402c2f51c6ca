// A translator's aid: with printer data "ClipTest" set and the left Ctrl, Shift and Alt keys held, a dialog's Help
// button tells the debugger whether each text fits its control.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

// What the arrow or the scroll bar of a list takes of its width.
inline constexpr int kListMargin = 23;

// The kind of report, or 0 when the diagnostic is off. Kinds 2 and 4 leave out what fits; 3 and 4 give the figures.
int IsClipTestEnabled(HANDLE printer);

// The lines of the report, each with its line feed.
std::vector<std::wstring> DiagnoseLayout(Dialog& dialog, int reportKind);

// In the control's font.
int MeasureControlText(HWND control, std::wstring_view text);

// How much of the available width a text should take at most.
int DisplayWidth(int available);

// The least available width whose display width holds a text of this width.
int WidthToDisplay(int textWidth);

}  // namespace orbelis::ui
