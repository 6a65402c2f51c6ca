/*
 * Shows texts and pictures that the user cannot edit, and carries fields that have no control. A
 * readout recomputes its text from the dialog, while the picture constructors narrow down to one
 * painter that OnDraw calls.
 */
#include "dproc/mfp/uni/frame/rows/displays.h"

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

Caption::Caption(int staticId, std::string_view textKey) : RowOf(staticId, ControlType::None, {}, textKey) {}

Readout::Readout(int staticId, std::function<std::wstring(Dialog&)> text)
    : RowOf(staticId, ControlType::None, {}), text_(std::move(text)) {}

void Readout::Show(Dialog& dialog) const {
    SetDlgText(dialog.Window(), id, text_(dialog));
}

// The row lists no setting by itself, so the computed text serves as the key. At two bytes a
// character on Windows, "A4" gives four bytes.
std::string Readout::Appearance(Dialog& dialog) const {
    std::string bytes;
    for (const wchar_t character : text_(dialog)) AppendBytes(bytes, character);
    return bytes;
}

Picture::Picture(int staticId, Painter painter) : RowOf(staticId, ControlType::None, {}), painter_(std::move(painter)) {
    locked = false;
}

Picture::Picture(int staticId, Chooser chooser, Placement placement)
    : Picture(staticId, [chooser, placement](Dialog& dialog, const DRAWITEMSTRUCT& item) {
          // Without settings from the context, the dialog's own are drawn. The background is
          // erased first because a bitmap in its own size may not cover the whole static.
          const DocDMode* settings = GetSettingsToDraw(dialog.Context(), dialog.IsPage());
          EraseStatic(item);
          DrawBitmapPair(item.hDC, item.rcItem, chooser(settings ? *settings : dialog.Settings()), placement);
      }) {}

// Wraps the fixed bitmap in a chooser that ignores the settings.
Picture::Picture(int staticId, BitmapPair bitmap, Placement placement)
    : Picture(
          staticId, [bitmap](const DocDMode&) { return bitmap; }, placement) {}

bool Picture::OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const {
    painter_(dialog, item);
    return true;
}

Unshown::Unshown(Setting setting) : RowOf(0, ControlType::None, {}) {
    settings.push_back(setting);
}

}  // namespace orbelis::ui
