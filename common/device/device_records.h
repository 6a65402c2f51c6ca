// What the device library answers in place of the web interface on the cache path: the web interface's configuration
// (20 bytes, the cached value "OpenAPIConf") and the authentication capability (744 bytes, "AuthCapability"). These
// routines put them into a session and into the conversation's OAPICom caches, so that the later steps of a check run
// as if the session had asked the device.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/device/oapi_com.h"
#include "common/device/oapi_session.h"

namespace orbelis {

#pragma pack(push, 1)
struct DeviceOpenApiConfRecord {
    uint8_t reserved0[8];
    uint32_t ssl;  ///< 1: on
    uint16_t port;
    uint8_t reserved14[6];
};

struct DeviceAuthServer {
    uint16_t id;
    char name[33];
    uint8_t spare;
};

struct DeviceAuthCapabilityRecord {
    uint32_t reserved0;
    uint32_t method;        ///< one bit: 1 "None", 2 "Server", 4 "Device", 8 "MiddleServer", 16, 32
    uint32_t accountTrack;  ///< one bit: 1 "None", 2 "AccountPassword", 4 "Password", 8, 16
    uint32_t publicUser;
    uint32_t changeCounter;
    uint16_t serverCount;
    DeviceAuthServer servers[20];
    uint8_t reserved742[2];
};
#pragma pack(pop)
static_assert(sizeof(DeviceOpenApiConfRecord) == 20 && offsetof(DeviceOpenApiConfRecord, port) == 12);
static_assert(sizeof(DeviceAuthCapabilityRecord) == 744 && offsetof(DeviceAuthCapabilityRecord, servers) == 22);

/// A bit that the tables do not know leaves that text as it was.
void ConvertAuthCapabilityRecord(OAPIAuthCapability& capability, const DeviceAuthCapabilityRecord& record);

/// 0 without a session or record.
int SetSessionAuthCapabilityFromRecord(OAPISession* session, OAPICom* com, const DeviceAuthCapabilityRecord* record);
/// The record's cached capability, else the converted record once the session has access; the record then caches it.
int GetSessionAuthCapabilityFromRecord(OAPISession* session, OAPICom* com, const DeviceAuthCapabilityRecord* record);

/// Puts the record into the session: 0 without one.
int ApplyAuthCapabilityRecord(OAPISession* session, OAPICom* com, const DeviceAuthCapabilityRecord* record);
/// The middle server's control information kept current from the record, as from the device's own answer: 0 without
/// a record, else 1 whatever the refresh found.
int RefreshAuthCapability(OAPISession* session, HANDLE printer, const DeviceAuthCapabilityRecord* record, OAPICom* com,
                          bool refreshWanted, bool useEngine);

/// From the OAPICom cache when no record is given, else from a record when nothing is cached yet (which it then
/// caches); 0 otherwise, and always without an OAPICom.
int ConfigureSessionFromRecord(const DeviceOpenApiConfRecord* record, OAPISession& session, OAPICom* com,
                               const char* address);
/// Empty when the session cannot be made or configured.
UniqueSession OpenOAPISessionCached(double apiVersion, OAPICom* com, const char* address,
                                    const DeviceOpenApiConfRecord* record);

}  // namespace orbelis
