// What the dialogs add to drop-down lists: the extended keyboard interface, and tips beside the open list.
#pragma once

#include <windows.h>

#include <functional>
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

// From now on the combo box shows the whole text of a highlighted entry that is too wide for its list. `margin` is
// the room that an entry's icon or picture takes.
void SubclassPageCombo(HWND dialog, int comboId, int margin);

}  // namespace orbelis::ui
