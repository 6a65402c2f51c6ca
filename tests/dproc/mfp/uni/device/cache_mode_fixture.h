// A printer whose model keeps the device's answers per user, in front of a simulated device: the device library's
// stand-in answers for the device-communication library (the change stamps of the device's groups, the web interface's
// configuration and the authentication capability), the web device for the web interface. The code under test is
// linked into the program; the device library is the installed one.
#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/device/device_records.h"
#include "common/device/oapi_com.h"
#include "common/records/dev_option.h"
#include "tests/support/device/simulated_device_library.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {

struct ComDeleter {
    void operator()(OAPICom* com) const { DeleteOAPICom(com); }
};
using Com = std::unique_ptr<OAPICom, ComDeleter>;

/// What the program's look-up of the device library's `DDProc_BdcGroupTableCnt` finds: the library's own while
/// unset, a procedure answering the count, or none at all.
struct GroupCountDouble {
    bool absent = false;
    std::optional<int> count;
};
GroupCountDouble& GroupCount();

/// The stamps of the six groups, each its own text.
Bytes RenewalStamps(const std::vector<std::string>& stamps);

/// The web device that the cached records name: port 50443 with a secure connection, a realm and a sign-on host, a
/// driver user "drv-secret", and server authentication.
WebDeviceScenario CachedDeviceScenario();

class CacheMode : public testing::Test {
protected:
    /// The device of the web interface at 127.K.0.`host` (see LoopbackAddress).
    explicit CacheMode(int host);
    /// With a printer of its own setup.
    CacheMode(int host, host::PrinterSetup setup);
    ~CacheMode() override;

    /// The stamps that the device library reports from now on.
    void Stamps(const std::vector<std::string>& stamps) const;
    /// The records that the device library reports.
    void LibraryRecords(const DeviceOpenApiConfRecord& configuration,
                        const DeviceAuthCapabilityRecord& capability) const;

    std::vector<DWORD> MarkedSlots() const { return std::vector<DWORD>(6, 2); }

    /// The device library stores its records in the user's cache, as a capability check before the job has done.
    void Learn();

    AttachedModel model_;
    TestPrinter printer_;
    SimulatedDeviceLibrary library_;
    SimulatedWebDevice web_;
    DevOption devOption_{};
    std::string address_;
};

/// The records that the device library reports for the web device of CachedDeviceScenario.
DeviceOpenApiConfRecord CachedConfiguration();
DeviceAuthCapabilityRecord ServerCapability();

}  // namespace orbelis::test
