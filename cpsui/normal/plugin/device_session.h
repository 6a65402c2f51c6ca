// What the plug-in's calls to the device have in common.
#pragma once

#include <mutex>
#include <utility>

#include "common/exports/device_link.h"
#include "common/exports/sibling.h"

namespace orbelis::plugin {

/// Held around the wake-up call, the document sheet's refresh and the checks with the device at a job's start. Take
/// it after the model is bound.
inline std::recursive_mutex CallLock;

/// Calls a procedure of the device library under CallLock: jobs that start side by side in one process ask the device
/// one after the other.
template <class Procedure, class... Arguments>
auto CallDevice(Procedure procedure, Arguments&&... arguments) {
    const std::lock_guard lock(CallLock);
    return procedure(std::forward<Arguments>(arguments)...);
}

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
