/*
 * Looks up the print speed, interface version and cache mode of the machine that the current
 * options select. The selected OpMachine value names an entry in the capabilities' machine list,
 * and that entry's settings override the model-wide values. For models with phases, a second
 * option picks one element from a comma-separated setting. The option list, the record of indexes
 * and the machine list must agree, so each test builds the three together.
 */
#include "common/model/capabilities/machine_info.h"

#include <gmock/gmock.h>

namespace orbelis::test {
namespace {

struct SpeedCase {
    const char* name;
    const char* machine;
    std::vector<MachineInfoEntry> entries;
    // First is the device library's way of reading and Last the plug-in's; they differ when
    // several entries fit.
    MachineMatch match;
    PrintSpeed speed;
};

// An entry fits if one of the two names begins with the other, so OpMachine10 serves OpMachine1
// and OpMachine1 serves OpMachine12. An exact name goes first wherever it stands in the list, as
// the case with OpMachine10 in front shows.
TEST(MachineInfo, TheMachinesOwnEntryOutranksThoseThatBeginAsItDoes) {
    const std::vector<MachineInfoEntry> numbered = {{"OpMachine10", {{"PrintRate", "10"}, {"PrintRateUnit", "LPM"}}},
                                                    {"OpMachine1", {{"PrintRate", "1"}, {"PrintRatePPM", "11"}}},
                                                    {"OpMachine11", {{"PrintRate", "11"}}}};
    // With First, the entry naming IPM is the first with a rate or a unit. It has no rate, so the
    // model's 30 is kept rather than the 70 of the next entry, and 55 comes from the numbered key.
    // With Last, the numbered keys do not count, which leaves 70, CPS and the model's 40.
    const SpeedCase cases[] = {
        {"exact name, device", "OpMachine1", numbered, MachineMatch::First, {1, PRINTRATEUNIT_PPM, 11}},
        {"exact name, plug-in", "OpMachine1", numbered, MachineMatch::Last, {1, PRINTRATEUNIT_PPM, 11}},
        {"only a longer name", "OpMachine1", {numbered[0]}, MachineMatch::First, {10, PRINTRATEUNIT_LPM, 40}},
        {"only a shorter name", "OpMachine12", {numbered[1]}, MachineMatch::First, {1, PRINTRATEUNIT_PPM, 11}},
        {"not listed", "OpMachine2", numbered, MachineMatch::First, {30, PRINTRATEUNIT_PPM, 40}},
        // The device library takes the rate and its unit from the first entry that names either, and the numbered
        // keys; the plug-in lets the last whole key win.
        {"rate and unit from one entry",
         "OpMachine3",
         {{"OpMachine3", {{"PrintRatePPM2", "55"}}},
          {"OpMachine3", {{"PrintRateUnit2", "IPM"}}},
          {"OpMachine3", {{"PrintRate", "70"}, {"PrintRateUnit", "CPS"}}}},
         MachineMatch::First,
         {30, PRINTRATEUNIT_IPM, 55}},
        {"last whole key",
         "OpMachine3",
         {{"OpMachine3", {{"PrintRatePPM2", "55"}}},
          {"OpMachine3", {{"PrintRateUnit2", "IPM"}}},
          {"OpMachine3", {{"PrintRate", "70"}, {"PrintRateUnit", "CPS"}}}},
         MachineMatch::Last,
         {70, PRINTRATEUNIT_CPS, 40}},
    };
    for (const SpeedCase& test : cases) {
        ModelCapabilities capabilities;
        // These three values remain wherever an entry is silent, so 30 or 40 in a result means
        // that the entry did not supply it.
        capabilities.nPrintRate = 30;
        capabilities.nPrintRateUnit = 9;  // not a unit: pages
        capabilities.nPrintRatePPM = 40;
        capabilities.pMachineInfoList = test.entries;
        DeviceOptionList options(1);
        options[0].szKeyword = "OpMachine";
        // The machine stands at position 1 so that a lookup which ignores the selected index would
        // pick the wrong name.
        options[0].pValues = {{.szKeyword = "OpMachine0"}, {.szKeyword = test.machine}};
        DevOption current{};
        // Slot 0 counts as selected only if the count covers it.
        current.OptionCount = 1;
        current.OptionIndex[0] = 1;
        const PrintSpeed speed = GetPrintSpeed(capabilities, options, current, test.match);
        EXPECT_EQ(speed.rate, test.speed.rate) << test.name;
        EXPECT_EQ(speed.unit, test.speed.unit) << test.name;
        EXPECT_EQ(speed.pagesPerMinute, test.speed.pagesPerMinute) << test.name;
    }
}

struct VersionCase {
    const char* name;
    std::vector<Setting> settings;
    int phase;  ///< selected, or -1 for a model without phases
    // 0 stands for no version found.
    double version;
    bool cache;
};

// The phase is an index into the comma list: with "VERSION_5_0, VERSION_6_3", phase 1 gives 6.3. A
// single element serves every phase. Phase 2 of a list of two has no version, and then no cache
// either. Index 7 is not among the three phase values, so the first element is used.
TEST(MachineInfo, TheVersionAndTheCacheOfTheSelectedPhase) {
    const VersionCase cases[] = {
        {"one version", {{"OAPIVersion", "VERSION_6_3"}}, -1, 6.3, false},
        {"second phase", {{"OAPIVersion", "VERSION_5_0, VERSION_6_3"}, {"Cache", "Disable,enable"}}, 1, 6.3, true},
        {"first phase", {{"OAPIVersion", "VERSION_5_0,VERSION_6_3"}, {"Cache", "Disable,Enable"}}, 0, 5, false},
        {"one cache for every phase", {{"OAPIVersion", "VERSION_5_0,VERSION_6_3"}, {"Cache", "Enable"}}, 1, 6.3, true},
        {"a cache list that is short",
         {{"OAPIVersion", "VERSION_5_0,VERSION_6_3"}, {"Cache", "Enable,"}},
         1,
         6.3,
         false},
        {"old and unknown names", {{"OAPIVersion", "VERSION_51_1"}, {"Cache", "Enable"}}, -1, 51.1, true},
        {"one version for every phase", {{"OAPIVersion", "VERSION_6_2"}, {"Cache", "Enable"}}, 1, 6.2, true},
        {"a phase beyond the list", {{"OAPIVersion", "VERSION_5_0,VERSION_6_3"}, {"Cache", "Enable"}}, 2, 0, false},
        {"a phase that the options lack", {{"OAPIVersion", "VERSION_6_3,VERSION_5_0"}}, 7, 6.3, false},
        {"no version", {{"Cache", "Enable"}}, -1, 0, false},
    };
    for (const VersionCase& test : cases) {
        ModelCapabilities capabilities;
        capabilities.bDeviceInfoCache = true;
        capabilities.pMachineInfoList = {{"OpMachine1", test.settings}};
        // A model without phases has no OpMachinePhase option, which is not the same as phase 0.
        DeviceOptionList options(test.phase < 0 ? 1 : 2);
        options[0].szKeyword = "OpMachine";
        options[0].pValues = {{.szKeyword = "OpMachine1"}};
        DevOption current{};
        // Covers exactly the options built; slot 0 stays 0 and so selects OpMachine1.
        current.OptionCount = static_cast<uint32_t>(options.size());
        if (test.phase >= 0) {
            options[1].szKeyword = "OpMachinePhase";
            options[1].pValues = {{.szKeyword = "Phase1"}, {.szKeyword = "Phase2"}, {.szKeyword = "Phase3"}};
            current.OptionIndex[1] = test.phase;
        }
        // Compared exactly, so the parsed version has to be the same double as the literal.
        EXPECT_EQ(GetDeviceOAPIVersion(capabilities, current, options), test.version) << test.name;
        EXPECT_EQ(IsDeviceInfoCacheMode(capabilities, current, options), test.cache) << test.name;
        // The model-wide switch overrules the machine's own Cache setting, even where that says
        // "Enable".
        capabilities.bDeviceInfoCache = false;
        EXPECT_FALSE(IsDeviceInfoCacheMode(capabilities, current, options)) << test.name;
    }
}

// Levels do not rise with the number: 5.211 has level 0 while 4.2 has level 1, and 51.1 does not
// count as new. A plain comparison of versions would therefore give wrong answers.
TEST(MachineInfo, VersionPredicates) {
    EXPECT_EQ(GetOAPIVersionLevel(5.211), 0);
    EXPECT_TRUE(IsOAPIVersion5Plus(5.211));
    EXPECT_EQ(GetOAPIVersionLevel(4.2), 1);
    EXPECT_EQ(GetOAPIVersionLevel(6.3), 6);
    EXPECT_FALSE(IsOAPIVersion5Plus(4.2));
    EXPECT_FALSE(IsNewOAPIVersion(51.1));
    EXPECT_TRUE(IsOAPIVersion63(6.3));
}

}  // namespace
}  // namespace orbelis::test
