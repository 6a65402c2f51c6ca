// What the device-check entry points that the UI library and the device library share (common/exports/bidi/) ask of
// the library that links them. Each library defines both, once.
#pragma once

#include <windows.h>

#include <memory>

#include "common/device/device_check_view.h"

namespace orbelis {

/// Whether the device library can be asked from this library: the UI library loads its sibling, the device library
/// is it.
bool BidiDeviceLibraryPresent();

/// What a document sheet's device check shows while it asks the device: the UI library's wait window over the
/// desktop, or null in the device library, which has no windows of its own.
std::unique_ptr<DeviceCheckView> BidiSheetView(HANDLE printer);

}  // namespace orbelis
