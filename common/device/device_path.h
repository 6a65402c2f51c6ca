// Which road a device check of the printer takes: the one place where it is chosen. Every check asks the device over
// its web interface, unless the printer's machine keeps what the device answers in the user's cache: then the device
// library asks the printer first and tells which of the cached answers are still current (common/device/road.h).
// The printer's model must be bound to the calling thread.
#pragma once

#include "common/records/dev_option.h"

namespace orbelis {

enum class DevicePath {
    None,          ///< nothing can be asked: the device library is absent, or lacks its renewal groups
    WebInterface,  ///< the web interface alone
    Cache,         ///< the device library first, then the cache or the web interface
};

/// The device library counts as present when it has its address procedure, with which every check and acquisition
/// begins. With `libraryFirst` false it is required only on the cache road (the key checks and single sign-on of a
/// job's start, which are handed the address).
DevicePath ChooseDevicePath(const DevOption& devOption, bool libraryFirst = true);

}  // namespace orbelis
