// What the dialogs add to drop-down lists: the extended keyboard interface, and tips beside the open list.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "dproc/mfp/uni/frame/tooltips.h"

namespace orbelis::ui {

// Sees every message of a dialog. A list that is left without a choice gets its selection back, and the highlighted
// entry shows what the constraints have against it.
void ComboExtendedUiHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows a text beside the highlighted entry of whichever of a dialog's lists is open. Keep it with WindowLocal and
// give it every message of the dialog.
class ComboItemTip {
public:
    // Empty for an entry that has no tip.
    using TextOf = std::function<std::wstring(HWND combo, int index)>;

    void OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const TextOf& textOf);

private:
    void Update(HWND dialog, const TextOf& textOf);

    HWND combo_ = nullptr;
    TrackingTip tip_;
};

// While the combo box's list is open and the mouse cursor lies in it, moves the cursor up or down onto the selected
// entry, a quarter of the way into it; nothing when that entry is scrolled out of sight. Systems before Windows 2000
// highlight the entry under the cursor, so a selection made with the keys would otherwise jump back at the next move of
// the mouse.
void MoveCursorToComboSelection(HWND dialog, int comboId);

// Where a combo box shows the whole text of an entry too wide for its list.
struct ListTipPlace {
    int margin = 0;  // the room that an entry's icon or picture takes from the list's width
    // The tip's left edge from the combo box's left edge, for a tip that lies over the entry; without one the tip
    // begins at the combo box's right edge.
    std::optional<int> indent;
};

// From now on the combo box shows the whole text of a highlighted entry that is too wide for its list.
void SubclassPageCombo(HWND dialog, int comboId, ListTipPlace place);

}  // namespace orbelis::ui
