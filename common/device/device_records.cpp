/*
 * Turns the device library's packed records into the fields that a session would hold after asking
 * the device itself. OpenOAPISessionCached comes first, since it gives the session its address,
 * port and SSL setting; the capability routines then fill in the authentication part. The OAPICom
 * is the state shared between sessions: the first record is converted and stored there, and later
 * sessions of the same conversation copy it back.
 */
#include "common/device/device_records.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/text.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/session_operations.h"

namespace orbelis {
namespace {

/// The text of the one bit that is set, when the table knows it.
template <size_t N, size_t M>
void SetTextOfBit(char (&field)[N], uint32_t bit, const std::string_view (&texts)[M]) {
    // A bit of 4 matches i = 2 and takes the third text. A value of 0, or one with two bits such
    // as 6, matches nothing, so the field stays as it was.
    for (size_t i = 0; i < M; ++i) {
        if (bit == (1u << i)) {
            CopyText(field, texts[i]);
            return;
        }
    }
}

}  // namespace

void ConvertAuthCapabilityRecord(OAPIAuthCapability& capability, const DeviceAuthCapabilityRecord& record) {
    SetTextOfBit(capability.method, record.method, kAuthMethodNames);
    static_assert(sizeof capability.servers == sizeof record.serverCount + sizeof record.servers);
    // The count and the servers lie side by side in the packed record, so one copy starting at the
    // count takes both: 2 + 20 * 36 = 722 bytes. The assertion stops the build if either layout
    // changes size.
    std::memcpy(capability.servers, &record.serverCount, sizeof capability.servers);
    SetTextOfBit(capability.accountTrack, record.accountTrack, kAccountTrackNames);
    capability.publicUser = record.publicUser == 1 ? 1 : 0;
    capability.changeCounter = record.changeCounter;
}

// The OAPICom is ignored: the capability goes into this session alone and is not kept for the next
// one.
int SetSessionAuthCapabilityFromRecord(OAPISession* session, OAPICom*, const DeviceAuthCapabilityRecord* record) {
    if (!session || !record) return 0;
    ConvertAuthCapabilityRecord(session->capability, *record);
    return 1;
}

int GetSessionAuthCapabilityFromRecord(OAPISession* session, OAPICom* com, const DeviceAuthCapabilityRecord* record) {
    if (!session) return 0;
    // The cache is asked before the record is checked, so a later call may pass a null record.
    // This way out does not initialise the session's access.
    if (com && com->capabilityCached) {
        std::memcpy(&session->capability, com->capability, sizeof session->capability);
        return 1;
    }
    if (!record || !OAPISessionAccessInit(session)) return 0;
    ConvertAuthCapabilityRecord(session->capability, *record);
    session->lastResult = 0;
    if (com) {
        std::memcpy(com->capability, &session->capability, sizeof session->capability);
        com->capabilityCached = 1;
    }
    return 1;
}

int ApplyAuthCapabilityRecord(OAPISession* session, OAPICom* com, const DeviceAuthCapabilityRecord* record) {
    return record ? SetSessionAuthCapabilityFromRecord(session, com, record) : 0;
}

int RefreshAuthCapability(OAPISession* session, HANDLE printer, const DeviceAuthCapabilityRecord* record, OAPICom* com,
                          bool refreshWanted, bool useEngine) {
    if (!record) return 0;
    RefreshMiddleServerControlInfo({.session = session,
                                    .com = com,
                                    .printer = printer,
                                    .refreshWanted = refreshWanted,
                                    .useEngine = useEngine,
                                    .record = record});
    return 1;
}

int ConfigureSessionFromRecord(const DeviceOpenApiConfRecord* record, OAPISession& session, OAPICom* com,
                               const char* address) {
    if (!com) return 0;
    // Clearing first and copying at most one byte less than the field keeps the address
    // terminated, even when it is cut. A null address leaves it empty. This happens before the
    // outcome is known, so the address is replaced even when the answer is 0.
    std::memset(session.address, 0, sizeof session.address);
    if (address) std::memcpy(session.address, address, strnlen(address, sizeof session.address - 1));
    if (com->configurationCached && !record) {
        std::memcpy(&session.configuration, com->configuration, sizeof session.configuration);
        session.port = session.configuration.port;
        session.ssl = session.configuration.ssl;
        return 1;
    }
    // A conversation takes its record once: a second call with the same OAPICom must pass null to
    // get the cached copy, because a record on top of a filled cache answers 0.
    if (!com->configurationCached && record) {
        // Port and SSL stand both in the session and in its configuration. Both are set together,
        // and the cache is filled from the configuration afterwards.
        session.port = session.configuration.port = record->port;
        session.ssl = session.configuration.ssl = record->ssl == 1 ? 1 : 0;
        std::memcpy(com->configuration, &session.configuration, sizeof session.configuration);
        com->configurationCached = 1;
        return 1;
    }
    return 0;
}

UniqueSession OpenOAPISessionCached(double apiVersion, OAPICom* com, const char* address,
                                    const DeviceOpenApiConfRecord* record) {
    UniqueSession session(CreateOAPISession());
    if (!session) return {};
    session->apiVersion = apiVersion;
    // On 0 the new session is released here and the caller gets an empty one, which is also what a
    // null com leads to.
    if (!ConfigureSessionFromRecord(record, *session, com, address)) return {};
    return session;
}

}  // namespace orbelis
