// The device checks of a model that keeps what its device answers in the per-user cache (cache mode). The device
// library asks the printer first: it tells, for each group of the device's settings, whether what the cache holds is
// still current, and gives back the web interface's configuration and authentication capability. The web interface's
// session is then opened from those records and from the cache, without a configuration check of its own.
//
// The printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "common/device/device_check_steps.h"
#include "common/device/device_records.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"

namespace orbelis {

/// Whether the cache may be read and written for a printer, and the names that it is kept under.
struct DeviceInfoKeyNames {
    bool cacheMode = false;  ///< the model is in cache mode and both names could be read
    std::wstring printerName;
    std::wstring driverName;
};
DeviceInfoKeyNames GetDeviceInfoKeyNames(const DevOption& devOption, HANDLE printer);

/// What a device-library query gives back besides the renewal slots.
struct DeviceLibraryRecords {
    DeviceOpenApiConfRecord configuration{};  ///< cached as "OpenAPIConf"
    DeviceAuthCapabilityRecord capability{};  ///< cached as "AuthCapability"
    uint32_t encryptionSetting[2]{};  ///< cached as "EncryptionSetting": [1] is 1 when the device uses a job key
};

/// Asks the printer named `printerName`, at the device's `address`, through the device library with `requestBits`:
/// the installed options and the trays' media into `devOption` as far as the bits ask for them, the renewal state of
/// each group into `slots`, and, with `withResults`, the records. Answers the code of AcquireDeviceOptions: kAcquired
/// on success.
int QueryDeviceByDeviceLibrary(uint32_t requestBits, char (&address)[64], const wchar_t* printerName,
                               DevOption& devOption, std::span<DWORD> slots, bool withResults,
                               DeviceLibraryRecords& records);

/// The web interface's session of a cache-mode check: configured from the OAPICom's cache or from the records, the
/// capability taken from the record, and, for a single sign-on check at version 5 or later with server
/// authentication, the realm and sign-on host from the cache or from a configuration check. Empty when no
/// configuration is cached and no record with a port is given, or when the session cannot be made.
UniqueSession OpenCacheModeSession(HANDLE printer, OAPICom* com, const DeviceInfoKeyNames& names, double apiVersion,
                                   const char* address, bool singleSignOn, std::span<const DWORD> slots,
                                   const DeviceLibraryRecords* records);

}  // namespace orbelis
