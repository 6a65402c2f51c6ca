// What the plug-in's calls to the device have in common.
#pragma once

#include <mutex>

#include "common/exports/device_link.h"
#include "common/exports/sibling.h"

namespace orbelis::plugin {

/// Held around the wake-up call and the document sheet's refresh. Take it after the model is bound.
inline std::recursive_mutex CallLock;

/// Null when the library has no device link.
inline void* CreateOapiCom(Sibling library) {
    const auto create = SIBLING_EXPORT(library, OAPICom_Create);
    return create ? create() : nullptr;
}

inline void DeleteOapiCom(Sibling library, void* record) {
    if (const auto destroy = record ? SIBLING_EXPORT(library, OAPICom_Delete) : nullptr) destroy(record);
}

/// The device library's record of one conversation with the device.
class DeviceSession {
public:
    DeviceSession() = default;
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;
    ~DeviceSession() { DeleteOapiCom(Sibling::Device, record_); }

    void* Get() const { return record_; }

private:
    void* record_ = CreateOapiCom(Sibling::Device);
};

}  // namespace orbelis::plugin
