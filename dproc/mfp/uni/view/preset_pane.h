// The favourite settings at the top of every document page: a list of the printer's presets, the model's own first,
// with an entry for the current settings when they are none of them. Choosing one loads it into the sheet; any later
// change on any page makes the settings the current ones again.
#pragma once

#include <windows.h>

#include <vector>

#include "common/model/option_table.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"

namespace orbelis::ui {

const Pane& PresetPane();

// The kind of a preset as the settings record keeps it.
int EasySetKindOf(const EasySetPreset& preset);

// Stores the current preset's kind and name in the settings, and answers whether they were different.
bool SyncEasySetSelection(DocDMode& settings, const EasySetList& list);

// The presets of the page's sheet, which its first page or popup loads.
EasySetList& SheetEasySetList(const PageContext* context);

// Whether the sheet's user may change the presets that all users of the printer share.
bool IsPrinterAdministrator(const PageContext* context);

// The icons that a preset may show, one option for each, whose value is the icon's number and whose text is "%03d"
// of it: the model's choice, whose table numbers them from 1, or else every icon of the strip. None when the strip
// has none.
std::vector<OptionRecord> EasySetIconChoices(const ModelCapabilities& capabilities);

// The place of the model's default one among them.
size_t DefaultEasySetIconChoice(const ModelCapabilities& capabilities, size_t choices);

// The foreground of an entry of a list of icons: the icon of that number, centred; its number is the entry's text,
// which is not shown.
void DrawEasySetIcon(const DRAWITEMSTRUCT& item, int iconNumber);

// One entry of a list of presets: the icon of its kind, then its name. `preset` is null for the current settings.
void DrawEasySetItem(const DRAWITEMSTRUCT& item, const EasySetPreset* preset, std::wstring_view text);
void DrawEasySetItemForeground(const DRAWITEMSTRUCT& item, const EasySetPreset* preset, std::wstring_view text);

// The core driver's own items, after the settings have changed under them.
void SyncCoreDriverItems(Dialog& page);

// Shows the preset pane of the page that `window` is, or is opened over, as the sheet's presets now stand: after a
// constraint pass, which a window outside the frame may have run.
void RefreshPresetPane(HWND window);

}  // namespace orbelis::ui
