// The user's copy of the middle server's control information, kept current against a simulated device, and the
// interim values that a renewal resets to the items' defaults.
#include "common/device/middle_server_refresh.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "common/device/interim_login.h"
#include "common/device/interim_ui_record.h"
#include "common/device/language_tag.h"
#include "common/device/middle_server_list.h"
#include "common/device/open_api_library.h"
#include "common/device/session_operations.h"
#include "common/stores/user_auth_store.h"
#include "host/open_api/web_device_wire.h"
#include "tests/support/device/simulated_web_device.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

MiddleServerSettings TwelveItems() {
    MiddleServerSettings settings{.serverName = "gate", .itemCount = 12, .tail = std::string(40, 't')};
    for (int i = 0; i < 12; ++i) {
        settings.items.push_back({.name = "Item " + std::to_string(i),
                                  .key = "key" + std::to_string(i),
                                  .role = static_cast<uint8_t>(i == 0 ? kInterimRoleUserName : 0),
                                  .kind = static_cast<uint8_t>(ItemKind::Text),
                                  .text = "default " + std::to_string(i)});
    }
    settings.items[1] = {.key = "when",
                         .kind = static_cast<uint8_t>(ItemKind::DateTime),
                         .number = 12000,
                         .dateTexts = {"0", "31", "24", "7", "0", "-30"}};
    settings.items[2] = {.key = "floor",
                         .kind = static_cast<uint8_t>(ItemKind::List),
                         .text = "attic",
                         .entries = {{"F1", "First"}, {"F2", "Second"}}};
    settings.items[3] = {.key = "copy", .kind = static_cast<uint8_t>(ItemKind::YesNo), .number = 5};
    settings.items[4] = {.key = "lines", .kind = static_cast<uint8_t>(ItemKind::Lines), .lines = {"a", "b"}};
    settings.items[5] = {.key = "note", .kind = static_cast<uint8_t>(ItemKind::Text), .text = std::string(500, 'n')};
    return settings;
}

class MiddleServerRefreshTest : public testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(wire::kTimeoutVariable, "300");
        ASSERT_TRUE(BindOpenApiLibrary());
        model_->pCapabilities->bInterimAuthenticSetting = true;
        SetCapability(scenario_.capability, "MiddleServer", "None", false, 7);
        scenario_.records["OAPIGetMiddleServerSetting"] = WriteMiddleServerSettingList(TwelveItems());
    }
    void TearDown() override { UnbindOpenApiLibrary(); }

    // One refresh through its own session; the journal's calls of the middle server's list.
    size_t Refresh(SimulatedWebDevice& device) {
        device.ForgetJournal();
        {
            const UniqueSession session = OpenOAPISession(6.3, nullptr, device.Address().c_str());
            EXPECT_TRUE(session);
            EXPECT_EQ(RefreshMiddleServerControlInfo({.session = session.Get(), .printer = Printer()}), 1);
        }
        EXPECT_THAT(device.OpenAccesses(), IsEmpty());
        return device.Journal("OAPIGetMiddleServerSetting").size();
    }

    HANDLE Printer() const { return printer_.Handle(); }

    InterimUIFields Interim(const AuthValue<InterimUIRecord>& value) const {
        InterimUIFields fields{};
        if (const auto record = value.Read(Printer())) std::memcpy(&fields, record->data(), sizeof fields);
        return fields;
    }

    std::string Open(ByteView area, int16_t length) const {
        return std::string(TextCipher(Printer()).DecryptUITextAes(area.first(length)).View());
    }

    AttachedModel model_;
    TestPrinter printer_;
    WebDeviceScenario scenario_;
};

TEST_F(MiddleServerRefreshTest, FetchesOnlyForANewCounterAndResetsTheInterimValuesToTheDefaults) {
    SimulatedWebDevice device(71, scenario_);
    EXPECT_EQ(Refresh(device), 1u);
    char language[32];
    GetOAPILanguageCode(GetModelLanguageTag(), language, sizeof language);
    EXPECT_THAT(device.Journal("OAPIGetMiddleServerSetting"),
                testing::ElementsAre(testing::EndsWith(std::string(" ") + language)));
    const MiddleServerSettings stored = ReadControlInfo(Printer()).value();
    EXPECT_EQ(stored.itemCount, 12);
    EXPECT_THAT(stored.items, SizeIs(10));
    EXPECT_THAT(stored.items[4].lines, testing::ElementsAre("a", "b"));
    EXPECT_EQ(kRenewalFlag.Read(Printer()), 7u);
    EXPECT_EQ(kUpdateCount.Read(Printer()), 1u);
    EXPECT_EQ(kResetFlag.Read(Printer()), 1u);

    const InterimUIFields interim = Interim(kInterimUI), temporary = Interim(kInterimUITmp);
    EXPECT_EQ(std::memcmp(&interim, &temporary, sizeof interim), 0);
    EXPECT_EQ(interim.renewalCount, 0u);
    EXPECT_STREQ(interim.szServerName, "gate");
    EXPECT_EQ(interim.entryCount, 10);
    EXPECT_EQ(Open(interim.entries[0].value, interim.entries[0].length), "default 0");
    EXPECT_EQ(interim.entries[0].role, kInterimRoleUserName);
    EXPECT_EQ(Open(interim.entries[5].value, interim.entries[5].length), std::string(255, 'n'));

    InterimDateTimeValue date;
    std::memcpy(&date, interim.entries[1].value, sizeof date);
    EXPECT_EQ(Open(date.year, date.yearLength), "9999");
    const char* const parts[] = {"1", "31", "23", "7", "-0", "30"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Open(date.parts[i].text, date.parts[i].length), parts[i]) << i;
    InterimSelectionValue list;
    std::memcpy(&list, interim.entries[2].value, sizeof list);
    EXPECT_EQ(list.found, 0);
    EXPECT_EQ(Open(list.key, list.length), "");
    InterimNumberValue flag;
    std::memcpy(&flag, interim.entries[3].value, sizeof flag);
    EXPECT_EQ(Open(flag.text, flag.length), "5");

    EXPECT_EQ(Refresh(device), 0u) << "the copy is current";
    device.Update([](WebDeviceScenario& scenario) { scenario.capability.changeCounter = 8; });
    kUpdateCount.Write(Printer(), 0x7FFFFFFE);
    EXPECT_EQ(Refresh(device), 1u);
    EXPECT_EQ(kUpdateCount.Read(Printer()), 1u) << "the counter wraps";
}

TEST_F(MiddleServerRefreshTest, ASameCounterRebuildsTheValuesOnlyWhenTheyWereNotReset) {
    SimulatedWebDevice device(72, scenario_);
    kRenewalFlag.Write(Printer(), 7);
    kUpdateCount.Write(Printer(), 4);
    kResetFlag.Write(Printer(), 0);
    EXPECT_EQ(Refresh(device), 1u);
    EXPECT_EQ(kUpdateCount.Read(Printer()), 4u);
    EXPECT_TRUE(kInterimUI.Read(Printer()));

    DeleteControlInfo(Printer());
    kInterimUI.Delete(Printer());
    EXPECT_EQ(Refresh(device), 1u);
    EXPECT_FALSE(kInterimUI.Read(Printer())) << "already reset: the user's values stay";
}

TEST_F(MiddleServerRefreshTest, AFailedFetchUnderUpdateFlagTwoDropsTheCopy) {
    scenario_.records.clear();
    SimulatedWebDevice device(73, scenario_);
    WriteControlInfo(Printer(), 3, TwelveItems());
    kUpdateFlag.Write(Printer(), 2);
    EXPECT_EQ(Refresh(device), 1u);
    EXPECT_FALSE(ReadControlInfo(Printer()));

    // A device that is no middle server fetches nothing, and with flag 0 nothing is refreshed at all.
    device.Update([](WebDeviceScenario& scenario) { SetCapability(scenario.capability, "Device", "None"); });
    kUpdateFlag.Write(Printer(), 1);
    EXPECT_EQ(Refresh(device), 0u);
    device.Update([](WebDeviceScenario& scenario) { SetCapability(scenario.capability, "MiddleServer", "None"); });
    kUpdateFlag.Write(Printer(), 0);
    EXPECT_EQ(Refresh(device), 0u);
}

TEST_F(MiddleServerRefreshTest, SettingsWithoutItemsWriteNoValuesAndSucceed) {
    EXPECT_TRUE(StoreInterimUIInfo(Printer(), {.serverName = "gate", .tail = "tail"}));
    EXPECT_FALSE(kInterimUI.Read(Printer()));
    EXPECT_FALSE(kInterimUITmp.Read(Printer()));
}

TEST_F(MiddleServerRefreshTest, ACountOfZeroOrBelowFromTheDeviceHasNoItems) {
    for (const int count : {-1, -32768, 0}) {
        MiddleServerSettings settings = TwelveItems();
        settings.itemCount = count;
        scenario_.records["OAPIGetMiddleServerSetting"] = WriteMiddleServerSettingList(settings);
        SimulatedWebDevice device(74, scenario_);
        kRenewalFlag.Delete(Printer());
        EXPECT_EQ(Refresh(device), 1u) << count;
        EXPECT_THAT(ReadControlInfo(Printer()).value().items, IsEmpty()) << count;
        EXPECT_FALSE(kInterimUI.Read(Printer())) << count;
        EXPECT_FALSE(kInterimUITmp.Read(Printer())) << count;
    }
}

TEST_F(MiddleServerRefreshTest, AValueIsCutToWhatItsAreasCipherHolds) {
    const TextCipher cipher(Printer());
    const struct {
        size_t area;
        std::string text;
        std::string kept;
    } cases[] = {{401, std::string(500, 'n'), std::string(399, 'n')},
                 {17, "1234567890123456", "123456789012345"},
                 {33, std::string(31, 'k') + "\xC3\xA9", std::string(31, 'k')}};
    for (const auto& c : cases) {
        Bytes area(c.area + 2, 0xEE);
        const int16_t length = SealInterimText(cipher, std::span(area).first(c.area), c.text);
        EXPECT_LE(static_cast<size_t>(length), c.area);
        EXPECT_EQ(area[c.area], 0xEE) << "nothing beyond the area";
        EXPECT_EQ(Open(area, length), c.kept);
    }
}

// Where an entry of the interim record keeps its item's default.
enum class Layout { Text, Number, Selection, DateTime, HeadOnly };

TEST_F(MiddleServerRefreshTest, EachKindKeepsItsDefaultInTheLayoutOfItsKind) {
    const auto item = [](ItemKind kind, MiddleServerItem values) {
        values.key = "key";
        values.role = kInterimRolePassword;
        values.kind = static_cast<uint8_t>(kind);
        return values;
    };
    const std::array<std::string, 6> date = {"12", "1", "0", "59", "+5", "20"};
    const std::array<std::string, 6> loose = {" 3", " 9th", "99999999999", " 59", " -5", " 20"};
    const struct {
        MiddleServerItem item;
        Layout layout;
        std::vector<std::string> kept;
    } cases[] = {
        {item(ItemKind::Text, {.text = "typed"}), Layout::Text, {"typed"}},
        {item(ItemKind::Text9, {.text = "nine"}), Layout::Text, {"nine"}},
        {item(ItemKind::Text10, {.text = "ten"}), Layout::Text, {"ten"}},
        {item(ItemKind::FixedText, {.text = "Read me"}), Layout::Text, {"Read me"}},
        {item(ItemKind::Number, {.number = -42}), Layout::Number, {"-42"}},
        {item(ItemKind::YesNo, {.number = 1}), Layout::Number, {"1"}},
        {item(ItemKind::DateTime, {.number = 2027, .dateTexts = date, .dateKind = 4}),
         Layout::DateTime,
         {"4", "2027", "12", "1", "0", "59", "5", "30"}},
        {item(ItemKind::DateTime, {.number = 2027, .dateTexts = date, .dateKind = 2, .dateFlag = 1}),
         Layout::DateTime,
         {"2", "", "", "", "", "", "", ""}},
        {item(ItemKind::DateTime, {.number = 2027, .dateTexts = loose, .dateKind = 4}),
         Layout::DateTime,
         {"4", "2027", "3", "9", "23", "59", "-5", "30"}},
        {item(ItemKind::List, {.text = "F2", .entries = {{"F1", "First"}, {"F2", "Second"}}}),
         Layout::Selection,
         {"F2", "found"}},
        {item(ItemKind::Lines, {.text = "unused", .lines = {"a"}}), Layout::HeadOnly, {}},
        {item(static_cast<ItemKind>(8), {.text = "unused"}), Layout::HeadOnly, {}},
    };
    for (const auto& c : cases) {
        const InterimUIFields record = BuildInterimUIRecord(TextCipher(Printer()), {.items = {c.item}});
        const InterimUIEntry& entry = record.entries[0];
        EXPECT_STREQ(entry.szKey, "key");
        EXPECT_EQ(entry.kind, c.item.kind);
        EXPECT_EQ(entry.role, kInterimRolePassword);
        std::vector<std::string> kept;
        size_t used = 0;
        switch (c.layout) {
            case Layout::Text:
                kept = {Open(entry.value, entry.length)};
                used = entry.length;
                break;
            case Layout::Number: {
                InterimNumberValue number;
                std::memcpy(&number, entry.value, sizeof number);
                kept = {Open(number.text, number.length)};
                used = sizeof number;
                break;
            }
            case Layout::Selection: {
                InterimSelectionValue selection;
                std::memcpy(&selection, entry.value, sizeof selection);
                kept = {Open(selection.key, selection.length), selection.found ? "found" : "absent"};
                used = sizeof selection;
                break;
            }
            case Layout::DateTime: {
                InterimDateTimeValue value;
                std::memcpy(&value, entry.value, sizeof value);
                kept = {std::to_string(value.dateKind), Open(value.year, value.yearLength)};
                for (const InterimNumberValue& part : value.parts) kept.push_back(Open(part.text, part.length));
                used = sizeof value;
                break;
            }
            case Layout::HeadOnly: break;
        }
        EXPECT_EQ(kept, c.kept) << int(c.item.kind);
        EXPECT_TRUE(std::ranges::all_of(std::span(entry.value).subspan(used), [](uint8_t b) { return b == 0; }))
            << int(c.item.kind) << ": nothing beyond its layout";
        if (c.layout != Layout::Text) {
            EXPECT_EQ(entry.length, 0) << int(c.item.kind) << ": no text's length";
        }
    }
}

TEST_F(MiddleServerRefreshTest, TheLoginNamesEachValueAsTheMiddleServerExpectsIt) {
    MiddleServerSettings settings{.tail = "tail"};
    settings.items = {{.key = "copy", .kind = static_cast<uint8_t>(ItemKind::YesNo), .number = 0},
                      {.key = "room", .kind = static_cast<uint8_t>(ItemKind::Number), .number = 42},
                      {.key = "note", .kind = static_cast<uint8_t>(ItemKind::Text), .text = "h\xC3\xA9"},
                      {.key = "lines", .kind = static_cast<uint8_t>(ItemKind::Lines)}};
    const InterimUIFields record = BuildInterimUIRecord(TextCipher(Printer()), settings);
    const std::optional<InterimLoginParams> params =
        BuildInterimLoginParams(Printer(), record, model_->DevOptionDefault);
    ASSERT_TRUE(params);
    const OAPIParamList& list = *params->Get();
    EXPECT_STREQ(list.tail, "tail");
    ASSERT_EQ(list.count, 4);
    EXPECT_STREQ(list.items[0].values[0], "false");
    EXPECT_STREQ(list.items[1].values[0], "42");
    EXPECT_STREQ(list.items[2].values[0], "h\xC3\xA9");
    EXPECT_STREQ(list.items[3].name, "lines");
    EXPECT_EQ(list.items[3].valueCount, 0) << "no value of its own";

    const std::string parts[7] = {"2027", "1", "5", "9", "0", "0", "30"};
    const std::string behind[7] = {"2027", "1", "5", "9", "0", "-0", "30"};
    const std::string east[7] = {"2027", "1", "5", "9", "0", "-5", "30"};
    EXPECT_EQ(FormatInterimDateTime(1, parts), "2027,01,05,09,00,,");
    EXPECT_EQ(FormatInterimDateTime(2, parts), "2027,01,05,,,,");
    EXPECT_EQ(FormatInterimDateTime(3, parts), ",,,09,00,,");
    EXPECT_EQ(FormatInterimDateTime(4, parts), "2027,01,05,09,00,00,30");
    EXPECT_EQ(FormatInterimDateTime(4, behind), "2027,01,05,09,00,00,-30");
    EXPECT_EQ(FormatInterimDateTime(4, east), "2027,01,05,09,00,-05,-30");
}

// Under simple authentication the middle server learns the Windows user's name and no password: a model of simple
// authentication finds the two items by their roles, a model of no-password login by the keys that it names. Only
// texts are replaced, and only while the device option turns simple authentication on.
TEST_F(MiddleServerRefreshTest, SimpleAuthenticationSendsTheLogonNameWithoutAPassword) {
    wchar_t logon[257] = {};
    DWORD size = std::size(logon);
    ASSERT_TRUE(GetUserNameW(logon, &size));
    const std::string user = ToUtf8(logon);

    MiddleServerSettings settings{.tail = "tail"};
    const auto text = [](const char* key, int role, const char* value) {
        return MiddleServerItem{.key = key,
                                .role = static_cast<uint8_t>(role),
                                .kind = static_cast<uint8_t>(ItemKind::Text),
                                .text = value};
    };
    settings.items = {text("who", kInterimRoleUserName, "typed user"),
                      text("secret", kInterimRolePassword, "typed pw"),
                      text("UsrName", 0, "typed name"),
                      text("UsrPass", 0, "typed pass"),
                      {.key = "room",
                       .role = static_cast<uint8_t>(kInterimRoleUserName),
                       .kind = static_cast<uint8_t>(ItemKind::Number),
                       .number = 42}};
    const InterimUIFields record = BuildInterimUIRecord(TextCipher(Printer()), settings);

    DeviceOptionList& options = *model_->pDeviceOptions;
    DeviceOptionEntry simple{{.szKeyword = "OpSimpleAuth"}};
    simple.pValues = {{.szKeyword = "DisOpSimpleAuth"}, {.szKeyword = "EnaOpSimpleAuth", .nValue = 1}};
    options.push_back(simple);
    const size_t slot = options.size() - 1;
    DevOption devOption = model_->DevOptionDefault;
    devOption.OptionCount = std::max<decltype(devOption.OptionCount)>(devOption.OptionCount, slot + 1);

    const std::vector<std::string> typed = {"typed user", "typed pw", "typed name", "typed pass", "42"};
    const struct {
        const char* name;
        bool simpleAuthentication;
        int noPasswordType;  // 0: no no-password login
        bool enabled;
        std::vector<std::string> sent;
    } cases[] = {
        {"simple authentication", true, 0, true, {user, "", "typed name", "typed pass", "42"}},
        {"no-password login of the simple type", false, 2, true, {"typed user", "typed pw", user, "", "42"}},
        {"simple authentication turned off", true, 0, false, typed},
        {"no-password login of another type", false, 1, true, typed},
    };
    for (const auto& c : cases) {
        ModelCapabilities& capabilities = *model_->pCapabilities;
        capabilities.bSimpleAuthentication = c.simpleAuthentication;
        capabilities.bUserAuthentic_NoPassWord = c.noPasswordType != 0;
        capabilities.nUserAuthentic_NoPassWord = c.noPasswordType;
        devOption.OptionIndex[slot] = c.enabled ? 1 : 0;
        const std::optional<InterimLoginParams> params = BuildInterimLoginParams(Printer(), record, devOption);
        ASSERT_TRUE(params) << c.name;
        const OAPIParamList& list = *params->Get();
        ASSERT_EQ(list.count, c.sent.size()) << c.name;
        for (size_t i = 0; i < c.sent.size(); ++i) {
            ASSERT_EQ(list.items[i].valueCount, 1) << c.name << ": " << list.items[i].name;
            EXPECT_EQ(list.items[i].values[0], c.sent[i]) << c.name << ": " << list.items[i].name;
        }
    }
}

TEST(InterimTimeZone, TakesHalfHoursFromSixteenToFortyFiveMinutes) {
    const struct {
        const char* text;
        int half;
        bool negative;
    } cases[] = {{"15", 0, false},
                 {"16", 30, false},
                 {"+45", 30, false},
                 {"46", 0, false},
                 {"-30", 30, true},
                 {"-15", 0, false},
                 {"", 0, false},
                 // Read as atoi reads them: blanks before the number, and what follows it, are left aside.
                 {" -30", 30, true},
                 {"\t20", 30, false},
                 {"+20min", 30, false}};
    for (const auto& c : cases) {
        bool negative = false;
        EXPECT_EQ(GetTimezoneHalfHour(c.text, negative), c.half) << c.text;
        EXPECT_EQ(negative, c.negative) << c.text;
    }
}

}  // namespace
}  // namespace orbelis::test
