// Imports a user's names and passwords from the section [PersonalInfo] of an INI file, into the user's store and
// default DEVMODE. An empty value, and one that its text rule refuses, is skipped. The printer's model must be
// attached; whatever fails throws its SettingsResult.
#pragma once

#include <string>

namespace orbelis::ui {

void ImportPersonalInfo(const std::wstring& printerName, const std::wstring& path);

}  // namespace orbelis::ui
