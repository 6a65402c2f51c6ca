// The favourite settings at the top of every document page: a list of the printer's presets, the model's own first,
// with an entry for the current settings when they are none of them. Choosing one loads it into the sheet; any later
// change on any page makes the settings the current ones again.
#pragma once

#include <windows.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"

namespace orbelis::ui {

const Pane& PresetPane();

// The kind of a preset as the settings record keeps it.
int EasySetKindOf(const EasySetPreset& preset);

// Stores the current preset's kind and name in the settings, and answers whether they were different.
bool SyncEasySetSelection(DocDMode& settings, const EasySetList& list);

// One entry of a list of presets: the icon of its kind, then its name. `preset` is null for the current settings.
void DrawEasySetItem(const DRAWITEMSTRUCT& item, const EasySetPreset* preset, std::wstring_view text);

// The core driver's own items, after the settings have changed under them.
void SyncCoreDriverItems(Dialog& page);

// Shows the preset pane of the page that `window` is, or is opened over, as the sheet's presets now stand: after a
// constraint pass, which a window outside the frame may have run.
void RefreshPresetPane(HWND window);

}  // namespace orbelis::ui
