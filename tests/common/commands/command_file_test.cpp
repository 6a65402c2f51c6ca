#include "common/commands/command_file.h"

#include "base/file.h"
#include "common/commands/namespace_macros.h"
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

TEST(CommandFile, DamagedWordsNeitherCrashNorHang) {
    const Bytes image = ReadWholeFile(DistPath(kCommandFileName)).value();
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
        EXPECT_TRUE(read.startCommands.empty());
        EXPECT_EQ(read.endCommands.size(), commands.endCommands.size());
    }
}

TEST(NamespaceMacros, GoBetweenPrefixesAndMacros) {
    const NamespacePrefixes prefixes{.keywords = L"k:", .schemaInstance = L"i:", .schema = L"s:"};
    EXPECT_EQ(ReplaceNamespaceMacros("5%%s{NS(w3xs)}a %s{NS(w3xsi)}b %s{NS(qvpsd)}c %s{NS(x)}", prefixes),
              "5%s:a i:b c %s{NS(x)}");
    EXPECT_EQ(CollapsePrefixes(L"k:ISOA4", prefixes), L"%s{NS(mspsk)}ISOA4");
    EXPECT_EQ(StripNamespaces(L"qv:Tray1", prefixes), L"Tray1");
}

}  // namespace
}  // namespace orbelis::test
