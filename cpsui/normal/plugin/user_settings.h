// The user's stored names and passwords, as the plug-in brings them into a settings record.
#pragma once

#include "cpsui/normal/plugin/plugin_model.h"

namespace orbelis::plugin {

/// Whether the middle server authenticates this user.
bool UsesMiddleServer(const BoundPrinter& printer);

/// A user name that came from the logon is dropped when the device would not take it.
void LoadCheckedUserSettings(const BoundPrinter& printer, DocDMode& settings);

}  // namespace orbelis::plugin
