// The MIB_* exports of the built library, against the simulated devices.
#include <gmock/gmock.h>

#include <ranges>

#include "common/exports/device_queries.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/printer/test_printer.h"

#define DEVICE_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library_, #name)))

namespace orbelis::test {
namespace {

class MibRequests : public testing::Test {
protected:
    std::vector<std::string> Options(const std::string& address, std::initializer_list<const char*> features,
                                     const char* community = "public") {
        std::vector<OptionQuery> entries(features.size());
        std::size_t index = 0;
        for (const char* feature : features) {
            std::snprintf(entries[index].feature, sizeof entries[index].feature, "%s", feature);
            std::memset(entries[index++].option, 'x', sizeof entries[0].option);
        }
        EXPECT_TRUE(DEVICE_EXPORT(MIB_OptionRequest)(address.c_str(), entries.size(), entries.data(), community));
        std::vector<std::string> options;
        for (const OptionQuery& entry : entries) options.emplace_back(entry.option, strnlen(entry.option, 32));
        return options;
    }

    TestPrinter printer_;
    HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
};

TEST_F(MibRequests, SendsTheFirstGetRequestByteForByte) {
    const FaultAgent agent("answer", 61);
    Options(agent.Address(), {"OpMachine"});
    const std::vector<std::string> requests = agent.Requests();
    ASSERT_EQ(requests.size(), 2u) << "one request for each candidate, both of one OID";
    EXPECT_EQ(requests[0],
              "id=257 community=public oids=.1.3.6.1.2.1.1.2.0 "
              "bytes=302702010004067075626c6963a01a02020101020100020100300e300c06082b060102010102000500");
    EXPECT_THAT(requests[1], testing::StartsWith("id=258 "));
}

TEST_F(MibRequests, ReportsTheOptionsThatTheDeviceHas) {
    SimulatedAgent agent("tarvos-c450", 62);
    const auto features = {"OpMachine", "opmemory", "OpMemoryCard1", "OpHDD",      "OpInTray2",
                           "OpInTray3", "OpDuplex", "OpOutTray1",    "OpOutTray2", "OpStapler"};
    EXPECT_THAT(Options(agent.Address(), features),
                testing::ElementsAre("OpMachine1", "512MB", "DisOpMemoryCard1", "EnaOpHDD", "EnaOpInTray2",
                                     "DisOpInTray3", "EnaOpDuplex", "EnaOpOutTray1", "DisOpOutTray2", ""));

    agent.Reconfigure({".1.3.6.1.2.1.25.2.3.1.5.1 integer 256", ".1.3.6.1.2.1.43.8.2.1.2.1.3 integer 3",
                       ".1.3.6.1.2.1.25.2.3.1.2.3 object_id .1.3.6.1.2.1.25.2.1.5"});
    EXPECT_THAT(Options(agent.Address(), {"OpMemory", "OpInTray3", "OpMemoryCard1"}),
                testing::ElementsAre("256MB", "EnaOpInTray3", "EnaOpMemoryCard1COK"));

    const SimulatedAgent other("tarvos-c650", 63);
    EXPECT_THAT(Options(other.Address(), {"OpMachine", "OpMemory", "OpInTray5"}),
                testing::ElementsAre("OpMachine2", "1024MB", "EnaOpInTray5"));
}

TEST_F(MibRequests, ReportsConsumables) {
    const SimulatedAgent agent("tarvos-c450", 64);
    std::vector<MibSupplyStatus> entries;
    for (const char* name : {"Consumable1", "Consumable2", "consumable3", "Consumable4", "Consumable5", "Consumable7",
                             "Consumable11", "Consumable99"}) {
        MibSupplyStatus& entry = entries.emplace_back();
        std::snprintf(entry.name, sizeof entry.name, "%s", name);
        entry.kind = entry.level = -7;
    }
    ASSERT_TRUE(DEVICE_EXPORT(MIB_MrkSupRequest)(agent.Address().c_str(), entries.size(), entries.data(), "public"));
    const auto shown = [](const MibSupplyStatus& entry) { return std::tuple(entry.kind, entry.level, entry.barColor); };
    std::vector<std::tuple<int, int, uint32_t>> answers;
    for (const MibSupplyStatus& entry : entries) answers.push_back(shown(entry));
    EXPECT_THAT(answers, testing::ElementsAre(std::tuple(0, 0, 0u), std::tuple(1, 25, 0x00FFFF00u),
                                              std::tuple(1, 80, 0x00FF00FFu), std::tuple(1, 100, 0x0000FFFFu),
                                              std::tuple(1, 100, 0u), std::tuple(3, 0, 0u), std::tuple(2, 5, 0u),
                                              std::tuple(0, 0, 0u)));
    const MibSupplyRow* rows = DEVICE_EXPORT(GET_MrkSupItemList)();
    EXPECT_STREQ(rows[12].name, "");
    EXPECT_EQ(rows[12].kind, 999);
}

// The waste toner box is the one consumable whose level is a state, and it counts the other way round.
TEST_F(MibRequests, ReportsTheStateOfEachLevel) {
    SimulatedAgent agent("tarvos-c450", 68);
    const auto states = DEVICE_EXPORT(MIB_MrkSupRequest);
    constexpr int kUnknown = 0, kFull = 4, kNearFull = 3, kReady = 5;
    for (const auto& [level, state] :
         {std::pair{0, kFull}, std::pair{1, kNearFull}, std::pair{2, kReady}, std::pair{7, kReady},
          std::pair{-3, kReady}, std::pair{-2, kUnknown}, std::pair{-1, kUnknown}, std::pair{-200, kUnknown}}) {
        agent.Reconfigure({".1.3.6.1.2.1.43.11.1.1.9.1.8 integer " + std::to_string(level)});
        MibSupplyStatus entry{"Consumable11", -7, -7, 7};
        ASSERT_TRUE(states(agent.Address().c_str(), 1, &entry, "public"));
        EXPECT_EQ(std::tuple(entry.kind, entry.level, entry.barColor), std::tuple(2, state, 0u)) << "level " << level;
    }
}

// A toner's level is a share of its capacity; a device that gives no capacity is read as full or empty, and a share
// outside 0 to 100 is no level at all.
TEST_F(MibRequests, ReportsAPercentageOnlyWithinItsRange) {
    SimulatedAgent agent("tarvos-c450", 69);
    const auto levels = DEVICE_EXPORT(MIB_MrkSupRequest);
    constexpr uint32_t kCyan = 0x00FFFF00;
    struct Case {
        int capacity, level;
        std::tuple<int, int, uint32_t> reported;
    };
    const Case cases[] = {
        {1000, 250, {1, 25, kCyan}}, {1000, 1000, {1, 100, kCyan}}, {0, 5, {1, 100, kCyan}}, {0, 0, {1, 0, kCyan}},
        {-2, 7, {1, 100, kCyan}},    {100, 150, {0, 0, 0u}},        {100, -100, {0, 0, 0u}},
    };
    for (const Case& test : cases) {
        agent.Reconfigure({".1.3.6.1.2.1.43.11.1.1.8.1.1 integer " + std::to_string(test.capacity),
                           ".1.3.6.1.2.1.43.11.1.1.9.1.1 integer " + std::to_string(test.level)});
        MibSupplyStatus entry{"Consumable2", -7, -7, 7};
        ASSERT_TRUE(levels(agent.Address().c_str(), 1, &entry, "public"));
        EXPECT_EQ(std::tuple(entry.kind, entry.level, entry.barColor), test.reported)
            << test.level << " of " << test.capacity;
    }
}

// What a damaged answer chooses: nothing that the device did not say.
TEST_F(MibRequests, TakesNoOptionFromADamagedAnswer) {
    struct Case {
        const char* mode;
        const char* feature;
        const char* option;
    };
    const Case cases[] = {
        {"empty-first", "OpInTray2", "EnaOpInTray2"},
        {"empty-first", "OpDuplex", "EnaOpDuplex"},
        {"status5", "OpInTray3", ""},
        {"oid-wide-arc", "OpMachine", ""},
        {"oid-open", "OpMachine", ""},
        {"oid-wide-arc", "OpHDD", ""},
        {"unsigned32", "OpMemory", "128MB"},
        {"ahead", "OpInTray4", "EnaOpInTray4"},
    };
    int host = 70;
    for (const Case& expected : cases) {
        const FaultAgent agent(expected.mode, ++host);
        // Asked twice, for a session that outlives one answer.
        EXPECT_THAT(Options(agent.Address(), {expected.feature, expected.feature}),
                    testing::ElementsAre(expected.option, expected.option))
            << expected.mode << ", " << expected.feature;
    }

    const FaultAgent agent("empty-integer", ++host);
    MibSupplyStatus toner{"Consumable2", -7, -7, 7};
    ASSERT_TRUE(DEVICE_EXPORT(MIB_MrkSupRequest)(agent.Address().c_str(), 1, &toner, "public"));
    EXPECT_EQ(std::tuple(toner.kind, toner.level, toner.barColor), std::tuple(0, 0, 0u)) << "no level is no level";
}

// A consumable without a level is reported unasked; the row of no known kind, which ends the list, is asked like a
// level and then has none, whatever the device answers.
TEST_F(MibRequests, AsksTheDeviceForEveryRowExceptThoseWithoutALevel) {
    const FaultAgent agent("answer", 81);
    const auto oidsAsked = [&](const char* name) {
        const std::size_t before = agent.Requests().size();
        MibSupplyStatus entry{};
        std::snprintf(entry.name, sizeof entry.name, "%s", name);
        entry.kind = entry.level = -7;
        EXPECT_TRUE(DEVICE_EXPORT(MIB_MrkSupRequest)(agent.Address().c_str(), 1, &entry, "public"));
        std::vector<std::string> oids;
        for (const std::string& request : agent.Requests() | std::views::drop(before)) {
            const std::size_t start = request.find("oids=") + 5;
            oids.push_back(request.substr(start, request.find(' ', start) - start));
        }
        return std::tuple(entry.kind, entry.level, entry.barColor, oids);
    };
    using Oids = std::vector<std::string>;
    EXPECT_EQ(oidsAsked("Consumable6"), std::tuple(3, 0, 0u, Oids{}));
    EXPECT_EQ(oidsAsked("Consumable1"), std::tuple(0, 0, 0u, Oids{}));
    EXPECT_EQ(oidsAsked("Consumable2"),
              std::tuple(1, 100, 0x00FFFF00u, Oids{".1.3.6.1.2.1.43.11.1.1.8.1.1", ".1.3.6.1.2.1.43.11.1.1.9.1.1"}));
    EXPECT_EQ(oidsAsked(""), std::tuple(0, 0, 0u, Oids{".1.3.6.1.2.1.43.11.1.1.8", ".1.3.6.1.2.1.43.11.1.1.9"}));
    EXPECT_EQ(oidsAsked("Consumable13"), std::tuple(0, 0, 0u, Oids{}));
}

TEST_F(MibRequests, ListsOverlaysAndProfiles) {
    const SimulatedAgent agent("tarvos-c450", 65);
    const auto overlays = DEVICE_EXPORT(MIB_OverlayRequest);
    const auto free = DEVICE_EXPORT(MIB_FreeOverlayInfo);
    MibOverlayList* first = overlays(agent.Address().c_str(), 0, "public");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->count, 1u);
    EXPECT_STREQ(first->entries[0].name, "Letterhead");
    EXPECT_STREQ(first->entries[0].text, "Company letterhead");
    EXPECT_STREQ(first->entries[0].label, "OvlForm_HDD");
    EXPECT_EQ(reinterpret_cast<BYTE*>(first->entries), reinterpret_cast<BYTE*>(first) + 8);
    free(first);
    MibOverlayList* second = overlays(agent.Address().c_str(), 1, "public");
    ASSERT_TRUE(second);
    ASSERT_EQ(second->count, 2u);
    EXPECT_STREQ(second->entries[1].name, "Delivery");
    free(second);
    SetLastError(0);
    EXPECT_FALSE(overlays(agent.Address().c_str(), 2, "public"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));

    MibProfileLists* profiles = DEVICE_EXPORT(MIB_ProfileRequest)(agent.Address().c_str(), "public");
    ASSERT_TRUE(profiles);
    // The third profile is a device link, which this model does not list.
    ASSERT_EQ(std::tuple(profiles->count0, profiles->count1, profiles->count2), std::tuple(1u, 1u, 1u));
    EXPECT_STREQ(profiles->list0[0].column3, "Office RGB");
    EXPECT_STREQ(profiles->list0[0].column4, "office-rgb.icc");
    EXPECT_STREQ(profiles->list0[0].location, "Prof_HDD");
    EXPECT_EQ(profiles->list0[0].colorSpace, 6);
    EXPECT_STREQ(profiles->list1[0].column4, "press-cmyk.icc");
    EXPECT_STREQ(profiles->list2[0].location, "Prof_Memory");
    EXPECT_EQ(profiles->list2[0].colorSpace, 10);
    EXPECT_EQ(reinterpret_cast<BYTE*>(profiles->list2), reinterpret_cast<BYTE*>(profiles) + 24 + 2 * 292);
    DEVICE_EXPORT(MIB_FreeProfileInfo)(profiles);
}

TEST_F(MibRequests, KeepsTextsOfTheDeviceWithinTheirFields) {
    const FaultAgent agent("long-name", 66);
    MibOverlayList* list = DEVICE_EXPORT(MIB_OverlayRequest)(agent.Address().c_str(), 1, "public");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count, 1u);
    EXPECT_EQ(std::string(list->entries[0].name), std::string(127, 'N'));
    EXPECT_EQ(std::string(list->entries[0].text), std::string(127, 'T'));
    EXPECT_STREQ(list->entries[0].label, "OvlForm_HDD");
    DEVICE_EXPORT(MIB_FreeOverlayInfo)(list);
}

TEST_F(MibRequests, GiveUpOnASilentDevice) {
    const FaultAgent agent("silent", 67);
    EXPECT_THAT(Options(agent.Address(), {"OpMemory", "OpOutTray2"}), testing::ElementsAre("", "DisOpOutTray2"));
    EXPECT_FALSE(DEVICE_EXPORT(MIB_OverlayRequest)(agent.Address().c_str(), 0, "public"));
    EXPECT_FALSE(DEVICE_EXPORT(MIB_ProfileRequest)(agent.Address().c_str(), "public"));
    EXPECT_TRUE(DEVICE_EXPORT(MIB_IsModelOK)(agent.Address().c_str(), "public")) << "no model is checked";
    SetLastError(0);
    EXPECT_FALSE(DEVICE_EXPORT(MIB_IsModelOK)(nullptr, "public"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace orbelis::test
