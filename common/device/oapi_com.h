// The record that one conversation with a device carries from one entry point to the next: what the device's web
// interface has already answered, and a session that one print-start check hands to the next. It crosses libraries,
// so its layout is fixed; only the library that made it frees it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orbelis {

#pragma pack(push, 1)
struct OAPICom {
    uint32_t size;  ///< 2948
    uint32_t configurationCached;
    uint8_t* configuration;  ///< at `configurationArea`
    uint32_t capabilityCached;
    uint8_t* capability;  ///< at `capabilityArea`
    void* session;        ///< a kept session while `sessionKept`, else `sessionArea`
    uint32_t sessionKept;
    uint8_t configurationArea[344];
    uint8_t capabilityArea[0x328];
    uint8_t sessionArea[1768];
};
#pragma pack(pop)
static_assert(sizeof(OAPICom) == 2948);
static_assert(offsetof(OAPICom, configurationArea) == 28 && offsetof(OAPICom, capabilityArea) == 372 &&
              offsetof(OAPICom, sessionArea) == 1180);

/// Zeroed, with its pointers on its own areas; null when memory is short. Locked until it is deleted.
OAPICom* CreateOAPICom();

/// 0 for null, else 1. A kept session is closed: it ends its access to the device.
int DeleteOAPICom(OAPICom* record);

/// A record of a check's own, for a caller that brought none.
struct OAPIComDeleter {
    void operator()(OAPICom* record) const { DeleteOAPICom(record); }
};
using UniqueOAPICom = std::unique_ptr<OAPICom, OAPIComDeleter>;

/// The caller's record, or one of the check's own while it lives: a session is configured only with a record.
class OAPIComOrOwn {
public:
    explicit OAPIComOrOwn(OAPICom* com) : own_(com ? nullptr : CreateOAPICom()), com_(com ? com : own_.get()) {}
    /// Null only when memory is short.
    OAPICom* Get() const { return com_; }

private:
    UniqueOAPICom own_;
    OAPICom* com_;
};

}  // namespace orbelis
