// Which road a device check of the printer takes. Every check asks the device over its web interface, unless the
// printer's machine keeps what the device answers in the user's cache: then the device library asks the printer
// first and tells which of the cached answers are still current. The printer's model must be bound to the calling
// thread.
#pragma once

#include "common/records/dev_option.h"

namespace orbelis {

enum class DevicePath {
    None,          ///< nothing can be asked: the device library is absent, or lacks its renewal groups
    WebInterface,  ///< the web interface alone
    Cache,         ///< the device library first, then the cache or the web interface
};

/// With `libraryFirst` false the device library is required only on the cache road.
DevicePath ChooseDevicePath(const DevOption& devOption, bool libraryFirst = true);

}  // namespace orbelis
