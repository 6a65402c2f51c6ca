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

TEST(NamespaceMacros, GoBetweenPrefixesAndMacros) {
    const NamespacePrefixes prefixes{.keywords = L"k:", .schemaInstance = L"i:", .schema = L"s:"};
    EXPECT_EQ(ReplaceNamespaceMacros("5%%s{NS(w3xs)}a %s{NS(w3xsi)}b %s{NS(qvpsd)}c %s{NS(x)}", prefixes),
              "5%s:a i:b c %s{NS(x)}");
    EXPECT_EQ(CollapsePrefixes(L"k:ISOA4", prefixes), L"%s{NS(mspsk)}ISOA4");
    EXPECT_EQ(StripNamespaces(L"qv:Tray1", prefixes), L"Tray1");
}

}  // namespace
}  // namespace orbelis::test
