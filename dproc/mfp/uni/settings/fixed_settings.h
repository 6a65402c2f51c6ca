// Fixes the settings in the section [FixSetting] of an INI file for all users of a printer. The first seven count, and
// a value that its key does not know is skipped. The printer's model must be attached; whatever fails throws its
// SettingsResult.
#pragma once

#include <string>

namespace orbelis::ui {

void ImportFixedSettings(const std::wstring& printerName, const std::wstring& path);

}  // namespace orbelis::ui
