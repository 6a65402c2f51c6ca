// Moves a printer's settings to and from settings files, without any user interface. The printer's model must be
// attached. Whatever fails throws its SettingsResult; a file is read and checked whole before anything is stored.
#pragma once

#include <string>

#include "dproc/mfp/uni/settings/settings_result.h"

namespace orbelis::ui {

/// Success, or SecretsLeftOut when the model has no cipher and the SNMP community or the driver user's password was
/// stored: the file is written without them.
SettingsResult ExportSettings(const std::wstring& printerName, const std::wstring& path);

/// What the file lacks stays as it is. What belongs to all users is taken only for an administrator.
void ImportSettings(const std::wstring& printerName, const std::wstring& path);

/// Makes the file's settings those that the Default buttons and the default favourite go back to.
void ImportDefaultSettings(const std::wstring& printerName, const std::wstring& path);

}  // namespace orbelis::ui
