// The sections "MyTab_Management" and "MyTab_Arrangement" of a settings file: who manages the custom tab, and its
// layout. Both operations do nothing, and succeed, on a model that has no such management.
#pragma once

#include <windows.h>

#include "common/records/dev_option.h"
#include "common/settings/settings_text.h"

namespace orbelis::ui {

void ExportMyTabSettings(HANDLE printer, DevOption options, SettingsTextStore& store);

/// Changes `options` and stores the layout. A layout for all users is stored only if the printer lets us.
bool ImportMyTabSettings(HANDLE printer, DevOption& options, const SettingsTextStore& store);

}  // namespace orbelis::ui
