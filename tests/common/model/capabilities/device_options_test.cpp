/*
 * Checks how a model's data file is turned into a list of device options and a record of the
 * selected values, then how defaults, custom media and user paper limits follow from it. A test
 * adds sections to the builder and calls Load, which opens the data, reads the capabilities and
 * rewrites the current record. Queries then take the list and the record together, because the
 * record holds bare indexes that mean something only against the list. Tests that vary the
 * capabilities or the record must do so in step with Load, since loading overwrites the option
 * count and indexes.
 */
#include "common/model/capabilities/device_options.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "common/model/capabilities/dev_option_defaults.h"
#include "common/model/capabilities/user_paper_limits.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

struct DeviceOptionsTest : testing::Test {
    // Opens the builder at the time of the call, so sections added or capabilities changed between
    // two calls show up in the second.
    std::optional<DeviceOptionList> Load() { return LoadDeviceOptions(builder.Open(), caps, current); }

    DataFileBuilder builder;
    ModelCapabilities caps;
    DevOption current = BuiltInDevOption();
};

TEST_F(DeviceOptionsTest, AMissingSectionOrAnImpossibleCountFails) {
    EXPECT_FALSE(Load());
    // OpFinisher is named in the list but has no section with its values, and that alone makes the
    // load fail although OpHDD is complete.
    builder.Options("DeviceOption", {{"OpHDD"}, {"OpFinisher"}}).Options("OpHDD", {{"No"}, {"Yes"}}, 1);
    current.OptionCount = 9;
    EXPECT_FALSE(Load());
    // A failed load still resets the record: the 9 set above becomes 0, and OpHDD's default index
    // of 1 does not remain in slot 0.
    EXPECT_EQ(current.OptionCount, 0u);
    EXPECT_EQ(current.OptionIndex[0], 0u);
    // The section is present here but claims the largest 32-bit count, so it must be refused
    // before an item is read.
    EXPECT_FALSE(LoadDeviceOptions(DataFileBuilder().Section("DeviceOption", {~0u, 0, 8}).Open(), caps, current));
}

TEST_F(DeviceOptionsTest, EmptySectionsGiveEmptyLists) {
    builder.Options("DeviceOption", {});
    // An empty section is a success with an empty list, unlike a missing one, which gives no list.
    EXPECT_EQ(Load().value().size(), 0u);
    EXPECT_EQ(current.OptionCount, 0u);

    builder = DataFileBuilder();
    builder.Options("DeviceOption", {{"OpHDD"}}).Options("OpHDD", {});
    const DeviceOptionList options = Load().value();
    EXPECT_EQ(options.at(0).pValues.size(), 0u);
    // An option without values still takes a slot. Its index is 0 although position 0 does not
    // exist, so a reader of the record has to compare the index with the number of values.
    EXPECT_EQ(std::tuple(current.OptionCount, current.OptionIndex[0]), std::tuple(1u, 0u));
    EXPECT_FALSE(IsHddInstalled(options, current));
}

TEST_F(DeviceOptionsTest, OnlyTheFirst64OptionsHaveASlot) {
    std::vector<DataFileBuilder::Option> names;
    // Six options more than the record has slots, with index 1 as the default throughout.
    for (int i = 0; i < 70; ++i) {
        names.push_back({"Op" + std::to_string(i)});
        builder.Options(names.back().key, {{"No"}, {"Yes"}}, 1);
    }
    builder.Options("DeviceOption", names);
    const DeviceOptionList options = Load().value();
    EXPECT_EQ(options.size(), 70u);
    EXPECT_EQ(current.OptionCount, 64u);
    // Because the default is 1, a 65th index written past the array would turn this 0 into 1.
    EXPECT_EQ(current.EMFSpool, 0) << "the field behind the slots";
    EXPECT_TRUE(IsDeviceOptionValue(current, options, "Op63", "Yes"));
    // Asks for "No", the value at index 0, to show that an option without a slot is not taken for
    // one whose index is 0.
    EXPECT_FALSE(IsDeviceOptionValue(current, options, "Op64", "No"));
    // The list keeps the option at position 64; just the record has no selection for it.
    EXPECT_EQ(FindDeviceOption(options, "Op64"), 64);
    EXPECT_EQ(GetDeviceOptionValueIndex(current, options, "Op64"), std::nullopt);
}

TEST_F(DeviceOptionsTest, InterimAuthenticationIsOfferedOnlyWhereItCanBeSet) {
    // The default is position 3 of the file, "Device", but values that are not offered drop out
    // and move it forward. With neither capability set the list is Off, Device, so the index is 1.
    // The engine default adds DevUserAuthentic_EngineandISV and gives 2, and the interim setting
    // adds DevUserAuthentic_InterSV and gives 3.
    builder.Options("DeviceOption", {{"DevUserAuthentication"}})
        .Options("DevUserAuthentication",
                 {{"Off"}, {"DevUserAuthentic_InterSV"}, {"DevUserAuthentic_EngineandISV"}, {"Device"}}, 3);
    // Loads again at each use, since the filtering happens while the list is built and depends on
    // caps at that moment.
    const auto positionOfDefault = [&] { return GetDeviceOptionValueIndex(current, *Load(), "DevUserAuthentication"); };
    EXPECT_EQ(positionOfDefault(), 1);
    caps.nAuthUseEngineDefault = 1;
    EXPECT_EQ(positionOfDefault(), 2);
    EXPECT_FALSE(HasDeviceAuthValue(*Load(), "DevUserAuthentic_InterSV"));
    caps.bInterimAuthenticSetting = true;
    EXPECT_EQ(positionOfDefault(), 3);
}

TEST_F(DeviceOptionsTest, OfAValueNamedTwiceTheLaterOneIsTheDefault) {
    // The file's default is position 1, OneTray. The result is 2 because the default is found
    // again by keyword, without regard to case, and the later match wins.
    builder.Options("DeviceOption", {{"OpTray"}}).Options("OpTray", {{"None"}, {"OneTray"}, {"ONETRAY"}, {"Two"}}, 1);
    EXPECT_EQ(GetDeviceOptionValueIndex(current, Load().value(), "OpTray"), 2);
}

TEST_F(DeviceOptionsTest, AStoredRecordIsNotTrusted) {
    builder.Options("DeviceOption", {{"OpHDD"}}).Options("OpHDD", {{"DisOpHDD"}, {"EnaOpHDD"}}, 1);
    const DeviceOptionList options = Load().value();
    // The option has two values, so index 1 means installed. A count of 0 leaves slot 0 unused
    // whatever its index, a huge count does no harm to slot 0, and the indexes 2 and ~0u lie past
    // the values and count as not installed.
    const struct {
        std::uint32_t count, index;
        bool installed;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {~0u, 1, true}, {1, 2, false}, {1, ~0u, false}};
    for (const auto& test : cases) {
        current.OptionCount = test.count;
        current.OptionIndex[0] = test.index;
        EXPECT_EQ(IsHddInstalled(options, current), test.installed) << test.count << ' ' << test.index;
    }
}

TEST_F(DeviceOptionsTest, SecurePrintIsFixedByTheDeviceOrByTheAdministrator) {
    builder.Options("DeviceOption", {{"OpFixSecurePrint"}})
        .Options("OpFixSecurePrint", {{"DisOpFixSecurePrint"}, {"EnaOpFixSecurePrint"}});
    // Loading also sets the option count to 1, without which the indexes written in the loop would
    // not be looked at.
    const DeviceOptionList options = Load().value();
    // Kind 1 follows the device option and kind 2 follows the setting in the record. Kinds 0 and 3
    // give false even with both turned on.
    const struct {
        int kind, option, setting;
        bool fixed;
    } cases[] = {{0, 1, 1, false}, {1, 0, 0, false}, {1, 1, 0, true}, {2, 0, 1, true}, {3, 1, 1, false}};
    for (const auto& test : cases) {
        caps.nFixSecurePrint = test.kind;
        current.OptionIndex[0] = test.option;
        current.FixSecurePrint = test.setting;
        EXPECT_EQ(IsFixSecurePrint(caps, current, options), test.fixed) << test.kind << test.option << test.setting;
    }
}

TEST_F(DeviceOptionsTest, DefaultsComeFromTheFile) {
    builder.Settings("FeatureSetting", {{"CustomMediaType", "Enable"}, {"FixSecurePrint", "TYPE2"}})
        .Items<qpd::MediaTypeItem>(
            "MediaType2", {{builder.Head({"Thick", L"", 300})}, {builder.Head({"User2", L"Letterhead", 1002})}})
        .Options("CustomMediaType", {{"Thick"}})
        .Value("MediaWeight", 0)
        .Value("EMFSpool", 1)
        .Value("FixSecurePrint", 1)
        .Value("ChkFixUserName", 1);
    // One reader serves both the capabilities and the defaults, so the two agree on the same data.
    const DataFileReader file = builder.Open();
    ReadDevOptionDefaults(file, BuildModelCapabilities(file), "", current);
    EXPECT_EQ(current.Trays[9].PaperType, 300);
    // A MediaWeight of 0 in the file leaves the built-in weight in place.
    EXPECT_EQ(current.Trays[9].PaperWeight, BuiltInDevOption().Trays[9].PaperWeight);
    EXPECT_EQ(current.EMFSpool, 1);
    // The file gives 1 for this field and for ChkFixUserName, yet both are 0 in the record with
    // TYPE2 set.
    EXPECT_EQ(current.FixSecurePrint, 0);
    EXPECT_EQ(current.ChkFixUserName, 0);
    // The value 1002 selects slot 1, counting from 1001 for slot 0.
    EXPECT_EQ(TextOf(current.CustomMediaList[1].name), L"Letterhead");
    EXPECT_EQ(current.CustomMediaList[19].media, 300);
}

// A twin's value names its slot, and the later of two twins with one value names it; the base is named by a keyword
// as the list holds it, cut to 31 characters.
TEST_F(DeviceOptionsTest, CustomMediaTakeTheLastTwinOfASlotAndABaseCutToAKeyword) {
    // 41 characters. The list's keyword adds an "s" to make 42, and both shrink to the same 31
    // letters, so the base is found although the full names differ.
    const std::string longName = std::string(31, 'H') + "eavyweight";
    builder.Settings("FeatureSetting", {{"CustomMediaType", "Enable"}})
        .Items<qpd::MediaTypeItem>("MediaType2", {{builder.Head({"User2", L"First", 1002})},
                                                  {builder.Head({longName, L"", 300})},
                                                  {builder.Head({"User2b", L"Second", 1002})},
                                                  {builder.Head({"User20", L"Last", 1020})},
                                                  {builder.Head({"User21", L"Beyond", 1021})}})
        .Options("CustomMediaType", {{longName + "s"}, {"Plain"}});
    const DataFileReader file = builder.Open();
    ReadDevOptionDefaults(file, BuildModelCapabilities(file), "", current);
    EXPECT_EQ(TextOf(current.CustomMediaList[1].name), L"Second");
    // 1020 is slot 19. The following 1021 would be slot 20 and must not disturb this one.
    EXPECT_EQ(TextOf(current.CustomMediaList[19].name), L"Last");
    // No twin has the value 1001, so slot 0 has no name, but it still receives the base medium
    // 300.
    EXPECT_EQ(TextOf(current.CustomMediaList[0].name), L"");
    EXPECT_EQ(current.CustomMediaList[0].media, 300);
    EXPECT_EQ(current.CustomMediaList[19].media, 300);
}

TEST_F(DeviceOptionsTest, UserPaperLimits) {
    // Stores a minimum and a maximum as one record, the form used for the long and large paper
    // limits.
    const auto sizes = [&](const char* name, std::uint32_t minimum, std::uint32_t maximum) {
        builder.Section(name, {}, BytesOfRecord(qpd::SizePair{minimum, maximum}));
    };
    sizes("UserLongLengthPaper_Width", 2100, 2970);
    sizes("UserLongLengthPaper_Length", 4400, 13000);
    sizes("UserLargePaper_Width", 2000, 3200);
    sizes("UserLargePaper_Length", 4000, 4572);
    builder.Range("UserPaper_Width", 800, 2970)
        .Range("UserPaper_Length", 1480, 4318)
        .Items<qpd::PaperItem>(
            "PaperSize",
            {{{.key = builder.Text("UserPaper"), .width = 900, .length = 1000, .maxWidth = 3300, .maxLength = 12000}}})
        .Settings("FeatureSetting", {{"UseLongLengthPaper", "Enable"}, {"UseLargeCustomPaper", "Enable"}})
        .Options("DeviceOption", {{"OpA3Unit"}})
        .Options("OpA3Unit", {{"DisOpA3Unit"}});
    caps = BuildModelCapabilities(builder.Open());
    const DeviceOptionList options = Load().value();

    // Both sides lie exactly on their upper limits, which belong to the range. The size also fits
    // the large paper limits, so the ordinary kind is tried first.
    EXPECT_EQ(ClassifyUserPaperSize(caps, 2970, 4318), UserPaperKind::Ordinary);
    // 4500 fits the long range of 4400 to 13000 and the large one of 4000 to 4572; long length
    // wins.
    EXPECT_EQ(ClassifyUserPaperSize(caps, 2970, 4500), UserPaperKind::LongLength);
    EXPECT_EQ(ClassifyUserPaperSize(caps, 3200, 4500), UserPaperKind::Large);
    // 850 is above the 800 of UserPaper_Width but below the 900 of the UserPaper entry, and the
    // stricter bound counts.
    EXPECT_EQ(ClassifyUserPaperSize(caps, 850, 2000), UserPaperKind::Unsupported);
    // The width needs large paper, whose length starts at 4000, so 2000 fits no kind.
    EXPECT_EQ(ClassifyUserPaperSize(caps, 3200, 2000), UserPaperKind::Unsupported);

    const auto range = [&](LargePaper large) { return GetUserPaperSizeRange(&current, options, caps, large); };
    // Order is minimum width, minimum length, maximum width, maximum length. Each is the stricter
    // of two sources: 900 over 800, 1480 over 1000, 2970 under 3300 and 12000 under 13000.
    EXPECT_THAT(range(LargePaper::Excluded), testing::FieldsAre(900, 1480, 2970, 12000));
    EXPECT_THAT(range(LargePaper::Included), testing::FieldsAre(900, 1480, 3200, 12000));
    caps.bUseLongLengthPaper = false;
    // Without long paper the maximum length falls back to the ordinary 4318.
    EXPECT_EQ(range(LargePaper::Excluded).maxLength, 4318);
    // Declared last because it changes the variant for what follows it in the scope.
    const VariantSwitch printerLine({{"_PRP_QUALTY_PRN_C", true}});
    EXPECT_EQ(range(LargePaper::Excluded).maxLength, 3556);
}

}  // namespace
}  // namespace orbelis::test
