// The web interface of a device, as the stand-in of the web-interface library (host/open_api/) reaches it: a server
// of this test process on a loopback address, at the port that every device of the process shares and that the
// object puts into the environment for the stand-in. It answers from a scenario that the test may change between
// calls, checks what the driver must get right, and journals every call. A device that does not answer reads each
// request and never replies; an address without a device has nobody listening.
#pragma once

#include <winsock2.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "common/exports/open_api.h"

namespace orbelis::test {

struct WebDeviceAccount {
    std::string user;      ///< UTF-8, as the device receives it
    std::string password;  ///< UTF-8
    int result = 0;        ///< of a login with the right password
    std::string detail;    ///< its error detail
};

struct WebDeviceScenario {
    bool answers = true;
    int configurationResult = 0;
    OAPIConfiguration configuration{.port = 50001};
    OAPIAuthCapability capability{};
    std::vector<WebDeviceAccount> accounts;
    std::string driverUser;                                ///< that the ...ForDriver calls must name
    std::string driverUserRefusal = "DriverUserMismatch";  ///< the error detail when they name another
    Bytes encryptionSetting;
    /// Out records by "NAME" or "NAME/KIND" (kind of a file list or permanent setting), e.g.
    /// "OAPIGetFileInfoForDriver/9", or of the page of boxes that begins at box FIRST, "OAPIGetUserBoxList/FIRST"; an
    /// asked record without an entry fails with result 4 "NotFound".
    std::map<std::string, Bytes> records;
};

/// The record of a page of the user's boxes that claims `count` boxes and holds as many as a page can, numbered from
/// `first` and named "Box N", each of attribute 1.
Bytes UserBoxListPage(uint16_t count, int first);

/// Sets a capability's method and account-track texts.
void SetCapability(OAPIAuthCapability& capability, std::string_view method, std::string_view accountTrack,
                   bool publicUser = false, uint32_t changeCounter = 0);

/// A device that authenticates its users itself, knows one of them (UTF-8 texts) and hands out this key of its own for
/// the jobs.
inline constexpr char kDeviceJobKey[] = "device-key-0123";
WebDeviceScenario DeviceThatAuthenticates(std::string user, std::string password);

class SimulatedWebDevice {
public:
    /// Listens at 127.K.0.`host` (see LoopbackAddress); throws std::runtime_error when it cannot.
    explicit SimulatedWebDevice(int host = 1, WebDeviceScenario scenario = {});
    SimulatedWebDevice(const SimulatedWebDevice&) = delete;
    SimulatedWebDevice& operator=(const SimulatedWebDevice&) = delete;
    ~SimulatedWebDevice();

    const std::string& Address() const { return address_; }

    /// Changes the answers from the next call on.
    template <class Change>
    void Update(Change change) {
        const std::lock_guard hold(lock_);
        change(scenario_);
    }

    /// Each call so far: "NAME handle=H ARG|ARG|...", texts as received.
    std::vector<std::string> Journal() const;
    /// Those of one export.
    std::vector<std::string> Journal(std::string_view name) const;
    void ForgetJournal();
    /// The accesses that were opened and not ended.
    std::set<uint32_t> OpenAccesses() const;

private:
    void Serve();
    std::optional<std::vector<std::string>> Answer(const std::vector<std::string>& request);

    std::string address_;
    SOCKET listener_ = INVALID_SOCKET;
    std::thread server_;
    mutable std::mutex lock_;
    WebDeviceScenario scenario_;
    std::vector<std::string> journal_;
    std::set<uint32_t> accesses_;
    uint32_t nextAccess_ = 0x1001;
    bool stopping_ = false;
};

}  // namespace orbelis::test
