// The session of a cache-mode check and the device-library query behind it, against the simulated devices.
#include "common/device/cache_mode_session.h"

#include <gmock/gmock.h>

#include <cstring>

#include "common/device/oapi_com.h"
#include "common/device/option_acquisition.h"
#include "common/device/session_operations.h"
#include "common/model/model_context.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/user_auth_store.h"
#include "tests/dproc/mfp/uni/device/cache_mode_fixture.h"
#include "tests/support/device/simulated_device.h"

namespace orbelis::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr uint32_t kRenewalWithRecords = 0x1C03;

using SignOn = std::pair<std::string, std::string>;

class CacheModeSession : public CacheMode {
protected:
    CacheModeSession() : CacheMode(121) {}

    int Query(std::vector<DWORD>& slots, DeviceLibraryRecords& records, uint32_t bits = kRenewalWithRecords) {
        char address[64] = {};
        std::strncpy(address, address_.c_str(), sizeof address - 1);
        return QueryDeviceByDeviceLibrary(bits, address, printer_.Name().c_str(), devOption_, slots, true, records);
    }

    DeviceInfoCache Cache() const { return DeviceInfoCache(DriverNameOf(printer_.Handle()), printer_.Name()); }
};

TEST_F(CacheModeSession, TheKeyNamesAreThePrintersOnlyInCacheMode) {
    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(devOption_, printer_.Handle());
    EXPECT_TRUE(names.cacheMode);
    EXPECT_EQ(names.printerName, printer_.Name());
    EXPECT_EQ(names.driverName, DriverNameOf(printer_.Handle()));

    model_->pCapabilities->bDeviceInfoCache = false;
    EXPECT_FALSE(GetDeviceInfoKeyNames(devOption_, printer_.Handle()).cacheMode);
}

// The first query learns the stamps (every group changed), the second finds them unchanged; both hand back the
// records, and neither takes options that the bits did not ask for.
TEST_F(CacheModeSession, TheQueryFillsTheSlotsAndBothRecords) {
    const DevOption before = devOption_;
    std::vector<DWORD> slots = MarkedSlots();
    DeviceLibraryRecords records;
    ASSERT_EQ(Query(slots, records), kAcquired);
    EXPECT_THAT(slots, Each(0u));
    EXPECT_EQ(records.configuration.port, 50443);
    EXPECT_EQ(records.configuration.ssl, 1u);
    EXPECT_EQ(records.capability.method, 2u);
    EXPECT_EQ(records.capability.changeCounter, 3u);
    ASSERT_TRUE(Cache().RenewalInfo());
    EXPECT_EQ(Cache().RenewalInfo()->size(), 6u * kRenewalEntrySize);
    EXPECT_EQ(std::memcmp(&before, &devOption_, sizeof before), 0);
    EXPECT_THAT(library_.Calls("BdcGetDevOptionInfo2"), IsEmpty());

    slots = MarkedSlots();
    ASSERT_EQ(Query(slots, records), kAcquired);
    EXPECT_THAT(slots, Each(1u));

    // A group that the device keeps no stamp for is asked of the device.
    Stamps({"20261229000000000001", "000000000000000", "000000000000000", "000000000000000", "000000000000000",
            "000000000000000"});
    slots = MarkedSlots();
    ASSERT_EQ(Query(slots, records), kAcquired);
    EXPECT_EQ(slots[0], 1u);
    EXPECT_THAT(std::vector(slots.begin() + 1, slots.end()), Each(2u));
}

TEST_F(CacheModeSession, TheQueryOfADeviceThatNobodyAnswersFails) {
    address_ = LoopbackAddress(122);
    std::vector<DWORD> slots = MarkedSlots();
    DeviceLibraryRecords records;
    EXPECT_NE(Query(slots, records), kAcquired);
}

// Port and secure connection from the device library's record, which the conversation then caches, and wins over a
// later record; the capability is the record's. No configuration check.
TEST_F(CacheModeSession, TheSessionTakesPortAndSecureFlagFromTheRecordThenFromTheConversation) {
    const Com com(CreateOAPICom());
    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(devOption_, printer_.Handle());
    const std::vector<DWORD> slots = MarkedSlots();
    DeviceLibraryRecords records{.configuration = CachedConfiguration(), .capability = ServerCapability()};
    {
        const UniqueSession session =
            OpenCacheModeSession(printer_.Handle(), com.get(), names, 5.0, address_.c_str(), false, slots, &records);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->port, 50443);
        EXPECT_EQ(session->ssl, 1);
        EXPECT_EQ(GetSessionAuthMethod(*session), 2);
        EXPECT_EQ(OAPISessionAccessInit(session.Get()), 1);
    }
    EXPECT_EQ(com->configurationCached, 1u);
    EXPECT_THAT(web_.Journal("OAPIConfigurationCheck"), IsEmpty());
    EXPECT_THAT(web_.Journal("OAPIAccessInit"), ElementsAre(HasSubstr("|50443|1")));
    EXPECT_THAT(web_.OpenAccesses(), IsEmpty());

    records.configuration.port = 1;
    const UniqueSession again =
        OpenCacheModeSession(printer_.Handle(), com.get(), names, 5.0, address_.c_str(), false, slots, &records);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->port, 50443);

    const Com fresh(CreateOAPICom());
    EXPECT_FALSE(
        OpenCacheModeSession(printer_.Handle(), fresh.get(), names, 5.0, address_.c_str(), false, slots, nullptr))
        << "neither a cached configuration nor a record";
}

// For single sign-on with server authentication, realm and host come from a configuration check, which is cached
// while the device's groups are unchanged, and from the cache the next time.
TEST_F(CacheModeSession, RealmAndSignOnHostComeFromTheCacheOrTheConfigurationCheck) {
    std::vector<DWORD> slots = MarkedSlots();
    DeviceLibraryRecords records;
    ASSERT_EQ(Query(slots, records), kAcquired);
    const DeviceInfoKeyNames names = GetDeviceInfoKeyNames(devOption_, printer_.Handle());
    const auto open = [&](const DeviceLibraryRecords& given, OAPISession* kept = nullptr) {
        const Com com(CreateOAPICom());
        if (kept) {
            com->session = kept;
            com->sessionKept = 1;
        }
        const UniqueSession session =
            OpenCacheModeSession(printer_.Handle(), com.get(), names, 5.0, address_.c_str(), true, slots, &given);
        EXPECT_TRUE(session);
        if (!session) return SignOn();
        EXPECT_STREQ(reinterpret_cast<const OAPIConfiguration*>(com->configuration)->realm, session->realm);
        if (kept) {
            EXPECT_STREQ(kept->singleSignOnHost, session->singleSignOnHost);
            EXPECT_EQ(kept->port, 50443);
        }
        return SignOn(session->realm, session->singleSignOnHost);
    };
    // The session that the conversation keeps learns them too; deleting the conversation closes it.
    OAPISession* kept = CreateOAPISession();
    ASSERT_TRUE(kept);
    EXPECT_EQ(open(records, kept), SignOn("EXAMPLE.ORG", "sso.example.org"));
    EXPECT_THAT(web_.Journal("OAPIConfigurationCheck"), SizeIs(1));
    EXPECT_EQ(kSSOHostName.Read(printer_.Handle()), "sso.example.org");

    web_.ForgetJournal();
    EXPECT_EQ(open(records), SignOn("EXAMPLE.ORG", "sso.example.org"));
    EXPECT_THAT(web_.Journal("OAPIConfigurationCheck"), IsEmpty()) << "from the cache";

    // Without server authentication nothing is looked up.
    DeviceLibraryRecords device = records;
    device.capability.method = 4;
    web_.ForgetJournal();
    EXPECT_EQ(open(device), SignOn("", ""));
    EXPECT_THAT(web_.Journal(), IsEmpty());
}

}  // namespace
}  // namespace orbelis::test
