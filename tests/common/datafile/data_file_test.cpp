/*
 * Checks the reader of data files and the section readers built on it. Images are put together
 * word by word with ModelRecord, Header and SingleModel and opened through Open, or come from
 * DataFileBuilder. The reader first picks one model's block, then follows section headers from
 * there, with offsets counted from the start of that block. The later cases take texts, settings,
 * groups and limit rules out of the sections found.
 */
#include "common/datafile/data_file.h"

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "base/owner.h"
#include "common/datafile/sections.h"
#include "tests/support/data_file_builder.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

using namespace std::string_literals;

// A directory record takes 200 bytes: two words, 64 bytes left blank and 128 for the UTF-16 name.
// After a first block of 12 bytes the record ends at 212, hence that block offset in the images
// below.
std::string ModelRecord(std::uint32_t mark, std::uint32_t blockOffset, std::wstring_view name) {
    return Words({mark, blockOffset}) + Padded("", 64) + Padded(AsChars(BytesOfText(name)), 128);
}

// This header takes 64 bytes, 48 of name and four words, so sections laid end to end in a single
// model start at 8, 72 and 136.
std::string Header(std::string_view name, std::uint32_t next, std::uint32_t count = 0) {
    return Padded(name, 48) + Words({next, count, 0, 0});
}

std::string SingleModel(const std::string& content) {
    return Words({0, static_cast<std::uint32_t>(8 + content.size())}) + content;
}

std::optional<DataFileReader> Open(const std::string& image, std::wstring_view model = L"",
                                   SectionFormat format = SectionFormat::Device) {
    return DataFileReader::FromImage(Bytes(image.begin(), image.end()), model, format);
}

TEST(DataFile, SelectsTheModelsData) {
    const std::string fallback = Words({0, 12}) + "dflt";
    const std::string first = Words({7, 12}) + "one.";
    // The block at 212 is 12 bytes long, so the second record starts at 224 and its block at 424.
    // A block whose first word is 0x4353 is a wrapper: its data comes back without the head of
    // eight bytes, whereas the other blocks keep theirs.
    const std::string directory = fallback + ModelRecord(1, 212, L"FIRST") + first + ModelRecord(0, 424, L"Second") +
                                  Words({0x4353, 12}) + "two.";
    const std::string whole = Padded("rules", 48) + "Ver_Cst\0 and more"s;
    // A block that starts beyond the file falls back to the first one, while a length beyond the
    // file is cut to what is there. In the looping directory the record at 12 names block 0, whose
    // length 12 leads straight back to the same record, so the search has to notice the ring. Five
    // stray bytes after a single model are tolerated; a second record cut at byte 300 is not.
    const struct {
        const char* what;
        std::string image;
        std::wstring model;
        std::optional<std::string> data;
    } cases[] = {
        {"whole file", whole, L"any", whole},
        {"single model", fallback, L"any", fallback},
        {"with a trailer", fallback + "12345", L"any", fallback},
        {"other case", directory, L"first", first},
        {"wrapped", directory, L"Second", "two."},
        {"part of a name", directory, L"Sec", fallback},
        {"no name", directory, L"", fallback},
        {"block beyond the file", fallback + ModelRecord(1, 9999, L"A"), L"A", fallback},
        {"length beyond the file", fallback + ModelRecord(1, 212, L"A") + Words({0x4353, ~0u}) + "x", L"A", "x"},
        {"wrapper shorter than itself", fallback + ModelRecord(1, 212, L"A") + Words({0x4353, 3}), L"A", ""},
        {"empty", "", L"", std::nullopt},
        {"wrong mark", fallback + ModelRecord(2, 212, L"A") + first, L"A", std::nullopt},
        {"cut record", directory.substr(0, 300), L"Second", std::nullopt},
        {"looping directory", fallback + ModelRecord(1, 0, L"A"), L"B", std::nullopt},
    };
    const TemporaryFolder folder;
    for (const auto& test : cases) {
        const auto file = Open(test.image, test.model);
        const auto data = file ? std::optional<std::string>(AsChars(file->ModelData())) : std::nullopt;
        EXPECT_EQ(data, test.data) << test.what;

        // Read in pieces, the file gives the same model and the same reads past its end.
        WriteFileText(folder / L"f.qpd", test.image);
        // The file is opened without sharing, so the handle has to close at the end of each round
        // before the next image can be written to the same path.
        const UniqueHandle handle(
            CreateFileW((folder / L"f.qpd").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        const auto pieces = DataFileReader::FromFile(handle.Get(), test.image.size(), test.model);
        ASSERT_EQ(pieces.has_value(), file.has_value()) << test.what;
        if (!file) continue;
        EXPECT_EQ(AsChars(pieces->ModelData()), AsChars(file->ModelData())) << test.what;
        EXPECT_EQ(AsChars(pieces->ReadDataFileAt(0, 1000)), AsChars(file->ReadDataFileAt(0, 1000))) << test.what;
    }
}

TEST(DataFile, FindsTheFirstSectionOfAWholeNameAndSurvivesALoop) {
    // The headers link 8 to 72 to 136 and back to 72. The second is found with count 2, not the
    // later COPIES with 3, and the search for Copie has to end although the chain does not.
    const auto file =
        Open(SingleModel(Header("CopiesMax", 72, 1) + Header("Copies", 136, 2) + Header("COPIES", 72, 3)));
    ASSERT_TRUE(file && file->FindDataSection("copies"));
    EXPECT_EQ(file->FindDataSection("copies")->count, 2u);
    EXPECT_EQ(file->FindDataSection("Copie"), nullptr);
}

TEST(DataFile, ReadsTheCommandFilesShortHeaders) {
    // Here a header is 36 bytes of name and three words, so the second starts at 8 + 48 = 56. Its
    // table word, at 100, leads to 104, which holds 108, where the count 1 and the first pair's
    // offset 116 stand.
    const std::string image = SingleModel(Padded("Macro", 36) + Words({56, 4, 777}) + Padded("PJL_Encryption", 36) +
                                          Words({0, 0, 104, 108, 1, 116}) + Padded("ModelID", 32) + Padded("7", 32));
    const auto file = Open(image, L"", SectionFormat::Command);
    ASSERT_TRUE(file && file->FindDataSection("macro"));
    EXPECT_EQ(file->FindDataSection("macro")->count, 4u);
    EXPECT_EQ(file->FindDataSection("macro")->table, 777u);
    EXPECT_EQ(FindSetting(ReadSettings(*file, "PJL_Encryption", SettingLayout::Cipher), "modelid"), "7");
}

TEST(DataFile, AReadMayEndButNotStartOutsideTheModel) {
    // The model ends at byte 10 and the file at byte 15.
    const auto file = Open(SingleModel("ab") + "cdefg");
    EXPECT_EQ(AsChars(file->ReadDataFileAt(9, 100)), "bcdefg");
    EXPECT_TRUE(file->ReadDataFileAt(10, 1).empty());
    // Only six bytes are left for the eight asked; the missing high ones read as zero.
    EXPECT_EQ(file->Read<std::uint64_t>(9), 0x676665646362u);
    EXPECT_FALSE(file->Read<std::uint32_t>(~0u));
    // Four times this count is 0x100000004, which wraps to 4 in 32 bits and would then seem to
    // fit; the result has to be empty all the same.
    EXPECT_TRUE(file->ReadArray<std::uint32_t>(8, 0x40000001).empty());
    EXPECT_THAT(file->ReadArray<std::uint16_t>(9, 3), testing::ElementsAre(0x6362, 0x6564, 0x6766));
    EXPECT_EQ(file->ReaderAt(9, 100).Size(), 6u);
    EXPECT_EQ(file->ReaderAt(10, 100).Size(), 0u);
}

TEST(DataFile, ASectionHeaderMayRunOnPastTheModel) {
    // The length 28 covers the head and the first 20 bytes of the 64-byte header, which starts
    // inside the model and ends outside it.
    const std::string image =
        Words({0, 12}) + "dflt" + ModelRecord(1, 212, L"A") + Words({7, 28}) + Header("Copies", 0);
    const auto file = Open(image, L"A");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->ModelData().size(), 28u);
    EXPECT_TRUE(file->FindDataSection("Copies"));
}

TEST(DataFile, StringsEndWithin290Characters) {
    DataFileBuilder builder;
    // An overlong text is refused whole, not cut to 290. The last text has no terminator and must
    // be stored last, because the end of the file decides it: the narrow reader rejects it, the
    // wide one returns the unit 0x20AC and drops the odd byte z.
    const qpd::Offset offsets[] = {builder.Text(std::string(290, 'a')), builder.Text(std::string(291, 'a')),
                                   builder.Text(std::wstring(290, L'a')), builder.Text(std::wstring(291, L'a')),
                                   builder.Store(BytesOfText("\xAC\x20z"))};
    const DataFileReader file = builder.Open();
    EXPECT_EQ(file.ReadDataStringA(offsets[0]).size(), 290u);
    EXPECT_EQ(file.ReadDataStringA(offsets[1]), "");
    EXPECT_EQ(file.ReadDataStringW(offsets[2]).size(), 290u);
    EXPECT_EQ(file.ReadDataStringW(offsets[3]), L"");
    EXPECT_EQ(file.ReadDataStringA(offsets[4]), "") << "cut off";
    EXPECT_EQ(file.ReadDataStringW(offsets[4]), L"\u20AC") << "ended by the end of the file";
}

TEST(DataFile, OpensAFileAndLetsGoOfIt) {
    const TemporaryFolder folder;
    const std::wstring path = folder / kDeviceDataFileName;
    EXPECT_FALSE(OpenDataFile(path, L"Model"));
    WriteFileText(path, AsChars(DataFileBuilder().Value("Collate", 1).Image()));
    const auto file = OpenDataFile(path, L"Model");
    ASSERT_TRUE(file);
    // Deletion has to succeed while the reader is still alive, and the value has to be readable
    // afterwards.
    EXPECT_TRUE(DeleteFileW(path.c_str()));
    EXPECT_EQ(ReadDefaultValue(*file, "Collate"), 1);
}

// A file far larger than any image that the process could hold is read as each read asks, and only there: whichever
// model is chosen, its sections are found and read without the rest of the file.
TEST(DataFile, ReadsAFileTooLargeToHoldOnDemand) {
    const TemporaryFolder folder;
    const std::wstring path = folder / kDeviceDataFileName;
    const Bytes first = DataFileBuilder().Value("Collate", 1).Image();
    constexpr std::uint32_t kFarBlock = 0xC0000000;  // 3 GiB in, beyond a hole
    WriteFileText(path, std::string(AsChars(first)) + ModelRecord(1, kFarBlock, L"Far"));
    {
        // The inner block closes this handle, opened without sharing, before OpenDataFile needs
        // the path.
        const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        const Bytes distant = DataFileBuilder().Value("Collate", 2).Image();
        DWORD written = 0;
        // The 64-bit seek matters, since 0xC0000000 would be negative as a signed 32-bit distance.
        ASSERT_TRUE(SetFilePointerEx(file.Get(), LARGE_INTEGER{.QuadPart = kFarBlock}, nullptr, FILE_BEGIN) &&
                    WriteFile(file.Get(), distant.data(), distant.size(), &written, nullptr) &&
                    written == distant.size());
    }
    for (const auto& [model, collate] : {std::pair{L"", 1}, std::pair{L"far", 2}}) {
        const auto file = OpenDataFile(path, model);
        ASSERT_TRUE(file) << ToUtf8(model);
        EXPECT_EQ(ReadDefaultValue(*file, "Collate"), collate) << ToUtf8(model);
    }
    EXPECT_EQ(OpenDataFile(path, L"")->ModelData().size(), first.size());
}

TEST(Sections, ATextLimitRuleSharesItsSectionWithTheRange) {
    // The words after 102 hold the limit 30, the minimum, the maximum 99 and the default 5 that
    // ReadRangeSection returns. A minimum of 0x80000000 means that there is none. Of the four
    // numbers after 113 the last, 4, becomes inchFormatId; of those after 114 the third, 7,
    // becomes formatId.
    const std::string rule = Padded("", 24) + Words({102, 1, 30, 0x80000000, 99, 5}) + Words({107, 3}) + "abc" +
                             Words({0, 0}) + Words({108, 2}) + "/\0:\0"s + Words({108, 2}) + "\x81\x40" +
                             Words({113, 1, 2, 3, 4}) + Words({114, 5, 6, 7, 0});
    const auto file = Open(SingleModel(Header("BoxNum", 0) + rule));
    EXPECT_EQ(ReadRangeSection(*file, "BoxNum")->defaultValue, 5);
    const TextLimitRule limit = ReadTextLimitRule(*file, "BoxNum").value();
    EXPECT_EQ(limit.lengthKind, qpd::LengthKind::AnsiBytes);
    EXPECT_EQ(limit.maxLength, 30u);
    EXPECT_EQ(limit.minimum, std::nullopt);
    EXPECT_EQ(limit.maximum, 99);
    EXPECT_EQ(limit.characters[0].characters, L"abc");
    EXPECT_EQ(limit.characters[2].mode, qpd::CharacterMode::Forbid);
    EXPECT_EQ(limit.characters[2].characters, L"/:");
    EXPECT_EQ(limit.characters[3].characters, L"\x4081");
    EXPECT_EQ(limit.valueCheck.inchFormatId, 4u);
    EXPECT_EQ(limit.lengthCheck.formatId, 7u);

    // Each shorter rule must be refused. The last word is 0, so with some of its bytes gone, zero
    // filling would still give the same value; the refusal has to rest on the length.
    for (std::size_t size = 0; size < rule.size(); ++size) {
        EXPECT_FALSE(ReadTextLimitRule(*Open(SingleModel(Header("BoxNum", 0) + rule.substr(0, size))), "BoxNum"));
    }
}

TEST(Sections, TextsComeAlongTheChainOrThroughTheTable) {
    DataFileBuilder builder;
    builder.Options("Texts", {{"One", L"1"}, {"Two", L"2"}, {"TWO", L"later"}}, 1);
    const qpd::Offset key = builder.Text("Loop");
    // Storing nothing yields the offset at which the record below will land, so its next field
    // points to itself. The key is stored before this, as anything in between would shift that
    // offset.
    const qpd::Offset looping = builder.Store({});
    builder.Store(BytesOfRecord(qpd::TextItem{.key = key, .next = looping}));
    // The count bounds the walk: three steps round the ring give three texts, while a count of
    // 0xFFFFFFFF gives an empty list.
    builder.Section("Looping", {.count = 3}, {}, looping).Section("Huge", {~0u, 0, looping}, {}, looping);
    const DataFileReader file = builder.Open();

    for (const auto read : {ReadTextChain, ReadTextTable}) {
        const auto texts = read(file, "Texts");
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[2].key, "TWO");
        EXPECT_EQ(texts[2].text, L"later");
        EXPECT_TRUE(read(file, "Huge").empty());
        EXPECT_TRUE(read(file, "Missing").empty());
    }
    EXPECT_EQ(ReadTextChain(file, "Looping").size(), 3u);
    // Keys match in any case and the first match holds, so the result is 2 and not the text of
    // TWO.
    EXPECT_EQ(ReadItemText(file, "Texts", "two"), L"2");
    EXPECT_EQ(ReadSectionString(file, "Texts"), "Two");
    EXPECT_EQ(ReadSectionString(file, "Looping"), "");
    EXPECT_EQ(ReadDefaultValue(file, "Looping"), std::nullopt);
}

TEST(Sections, ASectionStringHasAtMost126Characters) {
    DataFileBuilder builder;
    builder.Options("Longest", {{std::string(126, 'k')}}).Options("TooLong", {{std::string(127, 'k')}});
    const DataFileReader file = builder.Open();
    EXPECT_EQ(ReadSectionString(file, "Longest").value_or("").size(), 126u);
    // Too long a string gives no value at all, not a shortened or empty one.
    EXPECT_EQ(ReadSectionString(file, "TooLong"), std::nullopt);
}

TEST(Sections, TheLastSettingOfANameHolds) {
    const std::string url(200, 'u');
    const DataFileReader file =
        DataFileBuilder().Settings("ConsumSetting", {{"URL", "old"}, {"url", url}}, SettingLayout::Long).Open();
    // URL and url are one name here, and unlike the item texts above, the later one wins.
    EXPECT_EQ(FindSetting(ReadSettings(file, "ConsumSetting", SettingLayout::Long), "URL"), url);
}

// A colour command of a full field would otherwise take the byte behind it, or the group's next key.
TEST(Sections, GroupTextsLeaveTheLastPlaceOfTheirFieldToTheTerminator) {
    DataFileBuilder builder;
    qpd::SettingItem pair{};
    std::ranges::fill(pair.name, 'k');
    std::ranges::fill(pair.value, 'v');
    qpd::GroupItem group{.count = 1, .first = builder.Store(BytesOfRecord(pair))};
    std::ranges::fill(group.name, 'g');
    // The reader is a temporary that is gone after this statement, so the groups have to own their
    // texts.
    const auto groups = ReadSettingGroups<qpd::SettingItem>(
        builder.Items<qpd::GroupItem>("ColorSettingCommand", {group}).Open(), "ColorSettingCommand");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name, std::string(31, 'g'));
    ASSERT_EQ(groups[0].settings.size(), 1u);
    EXPECT_EQ(groups[0].settings[0].name, std::string(31, 'k'));
    EXPECT_EQ(groups[0].settings[0].value, std::string(31, 'v'));
}

}  // namespace
}  // namespace orbelis::test
