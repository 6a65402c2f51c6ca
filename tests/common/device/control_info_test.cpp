// The user's copy of what the middle server asks for.
#include "common/device/control_info.h"

#include <cstring>

#include "common/stores/user_auth_store.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

constexpr wchar_t kValue[] = L"ControlInfo";

class ControlInfo : public testing::TestWithParam<const wchar_t*> {
protected:
    RegistryKey Key() const { return OpenAuthGroupKey(printer_.Handle(), AuthGroup::MiddleServerSetting); }

    AttachedModel model_{GetParam()};
    TestPrinter printer_;
};

TEST_P(ControlInfo, KeepsTenItemsWithEveryTextEnciphered) {
    MiddleServerSettings server{.serverName = "door", .itemCount = 12, .tail = std::string(60, 't')};
    for (int i = 0; i < 12; ++i) {
        server.items.push_back({.name = "Name " + std::to_string(i),
                                .key = "hunter2-" + std::to_string(i),
                                .requirement = kRequired,
                                .kind = static_cast<uint8_t>(ItemKind::YesNo),
                                .number = 5,
                                .choices = {"Yes", "No"}});
    }
    server.items[1] = {.name = "Floor",
                       .kind = static_cast<uint8_t>(ItemKind::List),
                       .entries = std::vector<ListEntry>(25, {"F", "Floor"})};
    ASSERT_TRUE(WriteControlInfo(printer_.Handle(), 9, server));
    EXPECT_FALSE(HoldsText(AsChars(Key().Read(kValue).bytes), L"hunter2"));

    const MiddleServerSettings read = ReadControlInfo(printer_.Handle()).value();
    EXPECT_EQ(read.itemCount, 12);
    ASSERT_EQ(read.items.size(), 10u);
    EXPECT_EQ(read.items[9].key, "hunter2-9");
    EXPECT_EQ(read.items[0].number, 1) << "a flag reads back as 0 or 1";
    EXPECT_EQ(read.items[0].choices[1], "No");
    EXPECT_EQ(read.items[1].entries.size(), 20u);
    EXPECT_EQ(read.tail, std::string(31, 't'));
}

TEST_P(ControlInfo, ACopyOfAnotherVersionIsDroppedAndOneOfAnotherSizeIgnored) {
    ASSERT_TRUE(WriteControlInfo(printer_.Handle(), 9, {.serverName = "door"}));
    kRenewalFlag.Write(printer_.Handle(), 9);
    StoredValue stored = Key().Read(kValue);

    StoredValue shorter = stored;
    shorter.bytes.pop_back();
    Key().Write(kValue, shorter);
    EXPECT_FALSE(ReadControlInfo(printer_.Handle()));
    EXPECT_TRUE(kRenewalFlag.Read(printer_.Handle()));

    constexpr double kOlder = 60.08;
    std::memcpy(stored.bytes.data() + 8, &kOlder, sizeof kOlder);
    Key().Write(kValue, stored);
    EXPECT_FALSE(ReadControlInfo(printer_.Handle()));
    EXPECT_FALSE(kRenewalFlag.Read(printer_.Handle())) << "the next refresh fetches it anew";
}

INSTANTIATE_TEST_SUITE_P(SampleModels, ControlInfo, testing::Values(kDriverModel, kDeviceModel));

}  // namespace
}  // namespace orbelis::test
