// The tooltips of a property sheet's tabs. The data file links a tab to its text by the tab's title.
#pragma once

#include <windows.h>

namespace orbelis::ui {

// The first page of a sheet does it for all.
void InitSheetTabTooltips(HWND page);

}  // namespace orbelis::ui
