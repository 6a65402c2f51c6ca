/*
 * Checks how command files are read: which groups belong to which model, how names and texts are
 * matched and cut, and what damaged data leads to. An image comes from the file under DistPath or
 * is laid out by hand in CommandFileImage, then passes through DataFileReader::FromImage with
 * SectionFormat::Command into ReadCommandFile. The lists in the result are searched with
 * FindCommandGroup. One further case covers the namespace macros that names carry.
 */
#include "common/commands/command_file.h"

#include "base/file.h"
#include "common/commands/namespace_macros.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

TEST(CommandFile, EachModelHasItsOwnGroups) {
    const AttachedModel model(kDriverModel, {.kind = LibraryKind::Rendering});
    EXPECT_EQ(FindCommandGroup(LoadCommandFile(*model).startCommands, "FrontCover"), nullptr);
    ASSERT_TRUE(AttachModelByName(kDeviceModel));
    const CommandFile& commands = LoadCommandFile(CurrentModel());
    EXPECT_NE(FindCommandGroup(commands.startCommands, "FrontCover"), nullptr);

    const JobCommandGroup* plain = FindCommandGroup(commands.beginPage, "Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Text("Material"), "Paper");
    EXPECT_EQ(plain->Text("material"), "");
}

// One group of three entries in a section whose name is written in lower case, and the key selectors. The offsets
// count from the start of the model's block, whose head of two words comes first.
Bytes CommandFileImage() {
    // Each constant is an earlier offset plus the size of what stands there, so it must follow any
    // change to the content below. The group table comes to 56, the group to 60, the entries to
    // 100, the long text to 232, the short one to 1736 and the key selectors to 1740. A section
    // header takes 36 bytes of name and three words, a group 32 and two, an entry 32 and three.
    constexpr std::uint32_t kSection = 8, kGroupTable = kSection + 48, kGroup = kGroupTable + 4, kEntries = kGroup + 40,
                            kLongText = kEntries + 3 * 44, kShortText = kLongText + 1504,
                            kKeySelectors = kShortText + 4;
    // The last word of the first entry is kEntries + 44 = 144, where the second starts. The third
    // name fills its 32 bytes without a terminator. The selectors take one more step: the word at
    // 1784 leads to 1788, which holds 1792, where the count 3 and the first pair's offset 1800
    // stand.
    const std::string content = Padded("pjl_startcommand", 36) + Words({kKeySelectors, 1, kGroupTable}) +
                                Words({kGroup}) + Padded("Job", 32) + Words({3, kEntries}) +       //
                                Padded("JobName", 32) + Words({1501, kLongText, kEntries + 44}) +  //
                                Padded("jobname", 32) + Words({4, kShortText, kEntries + 88}) +    //
                                std::string(32, 'N') + Words({0, 0, 0}) +                          //
                                Padded(std::string(1500, 'x'), 1504) + Padded("abc", 4) +          //
                                Padded("PJL_Encryption", 36) +
                                Words({0, 0, kKeySelectors + 48, kKeySelectors + 52, 3, kKeySelectors + 60}) +
                                Padded("EncKeyID", 32) + Padded("abc", 32) + Padded("modelid", 32) + Padded("4", 32) +
                                Padded("ENCKEYID", 32) + Padded("0", 32);
    // The length in the second word includes the 8 bytes of the head itself.
    const std::string image = Words({0, static_cast<std::uint32_t>(8 + content.size())}) + content;
    return Bytes(image.begin(), image.end());
}

// A section is found whatever the case of its name, an entry only by its exact name; texts and names are cut to what
// the tables hold, and a key selector that is no number above 0 leaves the default.
TEST(CommandFile, ReadsWhatItsTablesCanHold) {
    const auto file = DataFileReader::FromImage(CommandFileImage(), L"", SectionFormat::Command);
    ASSERT_TRUE(file);
    const CommandFile commands = ReadCommandFile(*file);
    EXPECT_TRUE(commands.beginPage.empty());
    const JobCommandGroup* group = FindCommandGroup(commands.startCommands, "Job");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->entries.size(), 3u);
    EXPECT_EQ(group->Text("JobName"), std::string(1023, 'x'));
    EXPECT_EQ(group->Text("jobname"), "abc");
    EXPECT_EQ(group->Text("JOBNAME"), "");
    EXPECT_EQ(group->entries[2].name, std::string(31, 'N'));
    EXPECT_EQ(group->entries[2].text, "");
    EXPECT_EQ(commands.keyId, 1);
    EXPECT_EQ(commands.modelId, 4);
}

TEST(CommandFile, DamagedWordsNeitherCrashNorHang) {
    const Bytes image = ReadWholeFile(DistPath(kCommandFileName)).value();
    // Offset 8 leads back to the block's first section, so it can close a chain into a ring; 0
    // points at the head and 0xFFFFFFFF far outside.
    for (const std::uint32_t damage : {0u, 8u, 0xFFFFFFFFu}) {
        for (const std::size_t stride : {44, 212, 1004}) {
            Bytes damaged = image;
            for (std::size_t at = stride; at + 4 <= damaged.size(); at += stride) std::memcpy(&damaged[at], &damage, 4);
            const auto file = DataFileReader::FromImage(std::move(damaged), L"", SectionFormat::Command);
            if (!file) continue;
            EXPECT_LE(ReadCommandFile(*file).startCommands.size(), 512u);
        }
    }
}

// The names that the commands write become features and options of the ticket.
TEST(CommandFile, ANameThatNoTicketCanCarryLeavesItsSectionUnread) {
    const Bytes image = ReadWholeFile(DistPath(kCommandFileName)).value();
    const auto intact = DataFileReader::FromImage(image, kDeviceModel, SectionFormat::Command);
    ASSERT_TRUE(intact);
    const CommandFile commands = ReadCommandFile(*intact);
    ASSERT_NE(FindCommandGroup(commands.startCommands, "Staple"), nullptr);
    ASSERT_FALSE(commands.endCommands.empty());

    // The replacements are as long as this name, 26 characters, so no offset or stored length in
    // the file changes.
    constexpr std::string_view kName = "%s{NS(mspsk)}StapleTopLeft";
    for (const std::string_view bad : {"%s{NS(mspsk)}Staple,opLeft", "%s{NS(mspsk)}Staple:opLeft",
                                       "%s{NS(mspsk)}Staple opLeft", "xxxxxxxxxxxxxStapleTopLeft"}) {
        SCOPED_TRACE(bad);
        Bytes damaged = image;
        int replaced = 0;
        for (std::size_t at = AsChars(damaged).find(kName); at != std::string_view::npos;
             at = AsChars(damaged).find(kName, at + 1), ++replaced) {
            std::ranges::copy(bad, reinterpret_cast<char*>(&damaged[at]));
        }
        ASSERT_GT(replaced, 0);
        const auto file = DataFileReader::FromImage(std::move(damaged), kDeviceModel, SectionFormat::Command);
        ASSERT_TRUE(file);
        const CommandFile read = ReadCommandFile(*file);
        // One kind of bad name empties the whole list, while the end commands keep their count.
        EXPECT_TRUE(read.startCommands.empty());
        EXPECT_EQ(read.endCommands.size(), commands.endCommands.size());
    }
}

TEST(NamespaceMacros, GoBetweenPrefixesAndMacros) {
    const NamespacePrefixes prefixes{.keywords = L"k:", .schemaInstance = L"i:", .schema = L"s:"};
    // The first of the two percent signs is plain text, so 5% is followed by the schema prefix s:
    // and a. The qvpsd macro gives nothing, and the one named x stays as written.
    EXPECT_EQ(ReplaceNamespaceMacros("5%%s{NS(w3xs)}a %s{NS(w3xsi)}b %s{NS(qvpsd)}c %s{NS(x)}", prefixes),
              "5%s:a i:b c %s{NS(x)}");
    EXPECT_EQ(CollapsePrefixes(L"k:ISOA4", prefixes), L"%s{NS(mspsk)}ISOA4");
    // qv: is removed although it is none of the three prefixes given.
    EXPECT_EQ(StripNamespaces(L"qv:Tray1", prefixes), L"Tray1");
}

}  // namespace
}  // namespace orbelis::test
