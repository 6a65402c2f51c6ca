// Favourite settings on a property sheet: which one the settings stand for, and applying one. UI thread only.
#pragma once

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"

namespace orbelis::ui {

/// The presets of the page's printer. The one that the settings name is current, and applied, if it still gives them.
EasySetList LoadEasySetList(const PageContext* page);

/// Makes the preset that the settings name the current one; with `apply`, as LoadEasySetList does.
EasySetPreset* SelectCurrentEasySet(EasySetList& list, const PageContext* page, bool apply);

/// Whether applying the preset would leave the page's settings as they are.
bool EasySetMatchesSettings(const PageContext* page, const EasySetPreset& preset);

/// To the sheet's settings, lists and public DEVMODE. A damaged preset changes nothing.
bool ApplyEasySet(const EasySetPreset& preset, const PageContext* page);

}  // namespace orbelis::ui
