// The per-user cache of what the device answered, against the stamps of its renewal groups.
#include "common/stores/device_info_cache.h"

#include <cstring>

#include "common/cipher/text_cipher.h"
#include "platform/security.h"
#include "platform/spooler.h"
#include "tests/common/stores/store_test.h"

namespace orbelis::test {
namespace {

constexpr int kAuthSetting = 3, kOverlay = 4;

class DeviceInfoCacheTest : public StoreTest {
protected:
    DeviceInfoCache Cache() const { return DeviceInfoCache(DriverNameOf(printer), installed.Name()); }

    void SetStamps(std::initializer_list<std::pair<int, const char*>> changes) {
        for (const auto& [group, stamp] : changes) {
            std::memset(stamps_.data() + group * kRenewalEntrySize + 260, 0, 64);
            std::memcpy(stamps_.data() + group * kRenewalEntrySize + 260, stamp, std::strlen(stamp));
        }
        ASSERT_TRUE(Cache().WriteRenewalInfo(stamps_));
    }

    Bytes stamps_ = Bytes(kRenewalEntrySize * kRenewalGroupCount);
};

Bytes Payload(size_t size) {
    Bytes payload(size);
    for (size_t i = 0; i < size; ++i) payload[i] = static_cast<uint8_t>(i * 7);
    payload[0] = 0;  // as a text it would read as empty
    std::memcpy(payload.data() + 32, "hunter2", 7);
    return payload;
}

TEST_F(DeviceInfoCacheTest, ASealedItemRoundTripsUnderEveryCipherAndGoesStaleWithItsGroups) {
    const CachedItem items[] = {kCachedHeaderFooter, kCachedOverlay, kCachedTintBlock, kCachedIccProfile,
                                kCachedEncryptionInfo};
    for (const CipherMethod method : {CipherMethod::None, CipherMethod::Des, CipherMethod::Aes}) {
        model->cipher.dwEncryption = method;
        const TextCipher cipher(printer);
        SetStamps({{kAuthSetting, "20260101000000A"}, {kOverlay, "20260101000000B"}});
        for (const CachedItem& item : items) {
            const Bytes payload = Payload(item.payloadSize);
            ASSERT_TRUE(Cache().Write(item, payload, &cipher)) << item.itemKey;
            EXPECT_EQ(Cache().Read(item, &cipher), payload) << item.itemKey;
        }
        EXPECT_FALSE(HoldsText(DumpUserValues(installed.UserKeyPath()), L"hunter2"));

        SetStamps({{kAuthSetting, "20260101000001A"}});
        EXPECT_TRUE(Cache().Read(kCachedHeaderFooter, &cipher)) << "group 3 is not one of its groups";
        EXPECT_FALSE(Cache().Read(kCachedEncryptionInfo, &cipher));
        SetStamps({{kOverlay, "20260101000001B"}});
        EXPECT_FALSE(Cache().Read(kCachedHeaderFooter, &cipher));
    }
}

// A group that either list lacks has no stamp to compare: the item is stale, whichever list is the shorter.
TEST_F(DeviceInfoCacheTest, AGroupThatTheSnapshotOrTheStampsLackMakesTheItemStale) {
    const TextCipher cipher(printer);
    const Bytes payload = Payload(kCachedHeaderFooter.payloadSize);
    const ByteView four = ByteView(stamps_).first(4 * kRenewalEntrySize);
    ASSERT_TRUE(Cache().WriteRenewalInfo(four));
    ASSERT_TRUE(Cache().Write(kCachedHeaderFooter, payload, &cipher));
    ASSERT_TRUE(Cache().WriteRenewalInfo(stamps_));
    EXPECT_FALSE(Cache().Read(kCachedHeaderFooter, &cipher)) << "the snapshot lacks the \"Overlay\" group";

    ASSERT_TRUE(Cache().Write(kCachedHeaderFooter, payload, &cipher));
    ASSERT_EQ(Cache().Read(kCachedHeaderFooter, &cipher), payload);
    ASSERT_TRUE(Cache().WriteRenewalInfo(four));
    EXPECT_FALSE(Cache().Read(kCachedHeaderFooter, &cipher)) << "the stamps lack it";
}

TEST_F(DeviceInfoCacheTest, AnEncryptionKeyThatIsNotUnderTheUsersProtectionIsAskedAgain) {
    model->cipher.dwEncryption = CipherMethod::None;
    const TextCipher cipher(printer);
    SetStamps({{kAuthSetting, "20260101000000A"}});
    const Bytes payload = Payload(kCachedEncryptionInfo.payloadSize);
    ASSERT_TRUE(Cache().Write(kCachedEncryptionInfo, payload, &cipher));
    ASSERT_EQ(Cache().Read(kCachedEncryptionInfo, &cipher), payload);

    // The same payload and stamps through the data cipher alone, whose key is not the model's: without the user's
    // protection the key would be as good as plain.
    Bytes plain = payload;
    const uint32_t count = kRenewalGroupCount;
    plain.insert(plain.end(), reinterpret_cast<const uint8_t*>(&count), reinterpret_cast<const uint8_t*>(&count + 1));
    plain.insert(plain.end(), stamps_.begin(), stamps_.end());
    const std::optional<Bytes> sealed = cipher.EncryptUIData(plain, plain.size() + 32);
    ASSERT_TRUE(sealed);
    Key(L"DeviceInfo").Write(kCachedEncryptionInfo.name, StoredValue::Binary(*sealed));
    EXPECT_FALSE(Cache().Read(kCachedEncryptionInfo, &cipher));
}

TEST_F(DeviceInfoCacheTest, TheCapabilityNeedsBothOfItsGroupsAndAMethod) {
    SetStamps({{kAuthSetting, "A"}, {kOverlay, "B"}});
    Bytes capability(kCachedAuthCapability.payloadSize);
    capability[4] = 4;  // the device authenticates
    ASSERT_TRUE(Cache().Write(kCachedAuthCapability, capability));
    const RenewalStates unchanged{1, 1, 1, 1, 1, 1};
    RenewalStates asked = unchanged;
    asked[kAuthSetting] = kAskDevice;
    EXPECT_TRUE(Cache().IsAuthCapabilityActive(&unchanged));
    EXPECT_FALSE(Cache().IsAuthCapabilityActive(&asked));
    EXPECT_FALSE(Cache().IsAuthCapabilityActive(nullptr));

    SetStamps({{kOverlay, "C"}});
    EXPECT_FALSE(Cache().IsAuthCapabilityActive(&unchanged)) << "a change of group 4 alone makes it stale";
    ASSERT_TRUE(Cache().Write(kCachedAuthCapability, Bytes(kCachedAuthCapability.payloadSize)));
    EXPECT_FALSE(Cache().IsAuthCapabilityActive(&unchanged)) << "no method, no account track";
}

TEST_F(DeviceInfoCacheTest, StampsAreCountedByTheValuesSizeAndAreNeededToWrite) {
    EXPECT_FALSE(Cache().Write(kCachedConfiguration, Bytes(344))) << "no stamps yet";
    EXPECT_FALSE(Key(L"DeviceInfo").Read(L"Configuration"));

    Bytes renewal(4 + kRenewalEntrySize * 6 + 10, 'x');
    std::memset(renewal.data(), 0xFF, 4);  // the leading count is not consulted
    Key(L"DeviceInfo").Write(L"RenewalInfo", StoredValue::Binary(renewal));
    EXPECT_EQ(Cache().RenewalInfo()->size(), kRenewalEntrySize * 6);
    EXPECT_FALSE(Cache().Write(kCachedConfiguration, Bytes(343))) << "a payload of another size";
    ASSERT_TRUE(Cache().Write(kCachedConfiguration, Bytes(344, 1)));
    EXPECT_EQ(Cache().Read(kCachedConfiguration), Bytes(344, 1));

    // A snapshot that claims more stamps than the value holds is not walked.
    StoredValue stored = Key(L"DeviceInfo").Read(L"Configuration");
    std::memset(stored.bytes.data() + 344, 0x7F, 4);
    Key(L"DeviceInfo").Write(L"Configuration", stored);
    EXPECT_FALSE(Cache().Read(kCachedConfiguration));
}

// The cache is another user's only when the account is named with its system; otherwise it is the caller's own.
TEST_F(DeviceInfoCacheTest, TheCacheOfAnAccountNamedInPartIsTheCallersOwn) {
    SetStamps({{kAuthSetting, "20260101000000A"}});
    ASSERT_TRUE(Cache().Write(kCachedConfiguration, Bytes(kCachedConfiguration.payloadSize, 1)));
    wchar_t computer[MAX_PATH];
    DWORD length = std::size(computer);
    GetComputerNameW(computer, &length);
    for (const Account& account :
         {Account{LogonUserName(), computer}, Account{L"", computer}, Account{LogonUserName()}, Account{}}) {
        const DeviceInfoCache cache(DriverNameOf(printer), installed.Name(), &account);
        EXPECT_EQ(cache.Read(kCachedConfiguration), Bytes(kCachedConfiguration.payloadSize, 1))
            << account.name << L"|" << account.system;
    }
}

// The key that closes every group's rows: asked as group 0 says, and current only while no group has changed.
TEST_F(DeviceInfoCacheTest, AnItemOfTheKeyThatClosesEveryGroupDependsOnAllOfThem) {
    constexpr int kEveryGroup = 21, kAbbreviation = 5;
    RenewalStates states{1, kAskDevice, kAskDevice, kAskDevice, kAskDevice, kAskDevice};
    EXPECT_FALSE(IsRenewalRequired(kEveryGroup, &states));
    states[0] = kAskDevice;
    EXPECT_TRUE(IsRenewalRequired(kEveryGroup, &states));

    const CachedLayout record{4, 0};
    const Bytes payload{1, 2, 3, 4};
    SetStamps({{0, "20260101000000A"}, {kAbbreviation, "20260101000000F"}});
    ASSERT_TRUE(Cache().Write(L"Whole", payload));
    EXPECT_EQ(Cache().Read(L"Whole", record, kEveryGroup), payload);
    SetStamps({{kAbbreviation, "20260101000001F"}});
    EXPECT_FALSE(Cache().Read(L"Whole", record, kEveryGroup)) << "the last group changed";
}

TEST(RenewalSlots, TheFirstRowOfAKeyDecidesAndAtMostTwentySlotsAreTouched) {
    RenewalStates states{1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(IsRenewalRequired(10, nullptr));
    EXPECT_FALSE(IsRenewalRequired(10, &states));
    EXPECT_TRUE(IsRenewalRequired(99, &states)) << "a key that no group names";
    states[kOverlay] = kAskDevice;
    EXPECT_FALSE(IsRenewalRequired(10, &states)) << "key 10 is asked by group 3";
    EXPECT_TRUE(IsRenewalRequired(16, &states));

    // A check's slots, as many as the device library has groups: a group beyond them is asked.
    const DWORD four[] = {1, 1, 1, 1};
    EXPECT_FALSE(IsRenewalRequired(10, four));
    EXPECT_TRUE(IsRenewalRequired(16, four));
    EXPECT_TRUE(IsRenewalRequired(10, std::span<const DWORD>()));

    std::array<uint32_t, 24> slots{};
    MarkAllForRenewal(slots);
    EXPECT_EQ(slots[19], kAskDevice);
    EXPECT_EQ(slots[20], 0u);
    MarkAllCurrent(slots);
    EXPECT_EQ(slots[0], 1u);
}

}  // namespace
}  // namespace orbelis::test
