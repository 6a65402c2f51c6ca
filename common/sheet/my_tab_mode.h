// Whether a sheet shows My Tab, and whether its user may change what it holds: the model decides for each kind of
// user, and the printer's administrator may decide in its place (the management bytes of the device options).
#pragma once

#include <windows.h>

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/dev_option.h"

namespace orbelis {

MyTabAccessKind GetMyTabAccessKind(HANDLE printer);

/// Whether My Tab is shown, beside the other tabs or alone.
MyTabMode GetMyTabMode(const ModelCapabilities& capabilities, const DevOption& devOption, MyTabAccessKind access);

/// Whether its layout may be changed.
MyTabMode GetMyTabEditMode(const ModelCapabilities& capabilities, const DevOption& devOption, MyTabAccessKind access);

struct CustomTabMode {
    MyTabMode open = MyTabMode::Off;
    MyTabMode edit = MyTabMode::Off;
    MyTabAccessKind who = MyTabAccessKind::Administrator;
};

CustomTabMode GetCustomTabMode(const ModelCapabilities& capabilities, const DevOption& devOption, HANDLE printer);

/// The layout may be changed where the tab is shown beside the others with any edit mode, or alone with "only".
bool MayCustomise(const CustomTabMode& mode);

/// A user of a printer connection may change a shared layout that the administrator lets be edited.
bool IsCustomTabAdminOverride(const ModelCapabilities& capabilities, const DevOption& devOption, HANDLE printer);

}  // namespace orbelis
