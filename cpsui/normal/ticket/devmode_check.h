// The DEVMODE that the driver core hands to the provider and to the adjuster comes from an application.
#pragma once

#include "common/devmode/public_fields.h"

namespace orbelis::plugin {

/// Whether both parts are whole and valid. The private part is tested by its header and its checksum only.
inline bool IsUsableDevMode(ULONG devModeSize, const DEVMODEW* devMode, ULONG privateSize, const void* privatePart) {
    if (devModeSize < sizeof(DEVMODEW) || !IsPublicDevModeValid(devMode)) return false;
    const auto* settings = static_cast<const DocDMode*>(privatePart);
    return settings && privateSize >= sizeof(DocDMode) && HasDocDModeHeader(*settings) &&
           VerifyDocDModeChecksum(*settings);
}

}  // namespace orbelis::plugin
