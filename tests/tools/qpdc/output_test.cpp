// The expected bytes and offsets are written out by hand, without the record declarations that the compiler shares with
// the reader, so that the two cannot share a mistake.

#include "tests/tools/qpdc/compiler_run.h"

namespace orbelis::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

// Writes each number as four bytes, lowest first: 580 is 0x244 and gives 44 02 00 00. The 64-bit
// element type takes negative numbers as well as large unsigned ones; only the low 32 bits are
// written.
std::string Words(std::initializer_list<int64_t> words) {
    std::string bytes;
    for (const int64_t word : words) {
        for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

// Fills up with zero bytes. A longer text would be cut, so the size must cover it.
std::string Padded(std::string text, size_t size) {
    text.resize(size);
    return text;
}

// Gives UTF-16 with the low byte first, for ASCII only. The size counts bytes, so 64 has room for
// 32 characters.
std::string Wide(std::string_view ascii, size_t size) {
    std::string bytes;
    for (const char c : ascii) bytes += {c, '\0'};
    return Padded(bytes, size);
}

// Takes 64 + 64 + 4 = 132 bytes, which is the distance between neighbouring terms in the rules
// file.
std::string Term(std::string_view feature, std::string_view option, int comparison = 0) {
    return Wide(feature, 64) + Wide(option, 64) + Words({comparison});
}

// Reads in the machine's own byte order, which agrees with Words on a little-endian machine.
uint32_t WordAt(const std::string& file, size_t offset) {
    uint32_t word = 0;
    file.copy(reinterpret_cast<char*>(&word), sizeof word, offset);
    return word;
}

std::string TextAt(const std::string& file, size_t offset) {
    return file.substr(offset, file.find('\0', offset) - offset);
}

/// The record of the default item of a device-file section.
std::string DefaultRecord(const std::string& file, const std::string& section, size_t size) {
    // The word at 56 comes after the 32-byte name, five words and a count. In the first file
    // written out below, Staple starts at 152, and the word at 208 is 226, the offset of its
    // item's record.
    return file.substr(WordAt(file, file.find(Padded(section, 32)) + 56), size);
}

// The number before each row is the offset of its first byte. The words in the data hold such
// offsets too, so a row that changes its length shifts every later row and the words that point
// there.
TEST(CompilerOutput, MatchesTheHandWrittenFiles) {
    const CompilerRun run(R"(
settings: {DevInfo: {PDLType: XPS}}
options: {Staple: {One: {value: 3, text: Ü, schema: psk:A}}}
ranges: {Copies: {values: 1..99, default: 2, characters: 1..2, allow: {symbols: "-"}}}
rules_version: 5
rules:
  - {when: A != B or C >= -1 and D == E, force: F = G, disable: true}
commands: {PJL_EndCommand: {G: {K: V, L: V}}}
)");
    // clang-format off
    EXPECT_EQ(run.Output(L"VELDRW_D.QPD"),
        /*   0 */ Words({0, 580}) +
        /*   8 */ Padded("DevInfo", 32) + Words({0, 0, 0, 0, 152}) + Words({1, 0, 148}) +
        /*  72 */ Padded("PDLType", 32) + Padded("XPS", 32) +
        /* 136 */ Words({1, 72, 72}) + Words({136}) +
        /* 152 */ Padded("Staple", 32) + Words({374, 0, 0, 0, 394}) + Words({1, 226, 390}) +
        /* 216 */ "One\0"s + "\xDC\0"s + "\xDC\0\0\0"s +
        /* 226 */ Words({216, 220, 222, 3}) + Padded("%s{NS(mspsk)}A", 132) +
        /* 374 */ Words({216, 220, 222, 0}) + Words({226}) +
        /* 394 */ Padded("Copies", 32) + Words({0, 0, 0, 0, 0}) + Words({0, 0, 0}) +
        /* 458 */ Padded("", 24) + Words({101, 1, 2}) + Words({1, 99, 2}) +
        /* 506 */ Words({0, 0}) + Words({0, 0}) + Words({107, 1}) + "-\0"s + Words({0, 0}) +
        /* 540 */ Words({112, 0, 0, 0, 0}) + Words({0, 0, 0, 0, 0}));

    // The file begins with a count and an offset for each table. The three terms, for example,
    // start at 532 and take 3 * 132 = 396 bytes, so the next table starts at 928.
    EXPECT_EQ(run.Output(L"VELDRW_C.QPD"),
        /*   0 */ Words({1, 240, 0, 3, 532, 0, 6, 928, 0, 1, 952, 0}) + Padded("Ver_Cst", 64) + Padded("5", 128) +
        /* 240 */ Words({1022, 3, 0, 6, 0}) + Term("F", "") + Term("F", "G") + Words({1, 0}) +
        /* 532 */ Term("A", "B", 1006) + Term("C", "-1", 1013) + Term("D", "E", 1005) +
        /* 928 */ Words({0, 1, 2, 1003, 1004, 1017}) +
        /* 952 */ Words({1028, 0}));

    // K and L both point to the one V at 56, so equal values are stored once. An entry ends with
    // the value's size including its zero, the value's offset and the next entry's offset: 58
    // leads to 102, and 102 holds 0 as the end.
    EXPECT_EQ(run.Output(L"VELDRW_M.QPD"),
        /*   0 */ Words({0, 190}) +
        /*   8 */ Padded("PJL_EndCommand", 32) + Words({0, 0}) + Words({1, 186}) +
        /*  56 */ "V\0"s +
        /*  58 */ Padded("K", 32) + Words({2, 56, 102}) +
        /* 102 */ Padded("L", 32) + Words({2, 56, 0}) +
        /* 146 */ Padded("G", 32) + Words({2, 58}) +
        /* 186 */ Words({146}));

    // The 7.1 comes from the family.yaml that CompilerRun supplies when a test gives none.
    EXPECT_EQ(run.Output(L"VELDRW__.QPD"),
        /*   0 */ Words({0, 152}) +
        /*   8 */ Padded("Version", 32) + Words({0, 0, 0, 0, 0}) + Words({1, 136, 148}) +
        /*  72 */ Padded("Ver_driver", 32) + Padded("7.1", 32) +
        /* 136 */ Words({1, 72, 72}) + Words({136}));
    // clang-format on
}

TEST(CompilerOutput, SeveralModelsShareADirectory) {
    const CompilerRun run(Sources{{L"family.yaml", R"(
driver_version: 1
models: [{name: A, hardware_id: a, sources: []}, {name: B, hardware_id: b, sources: []}]
)"}});
    // Takes 8 + 64 + 128 = 200 bytes. The offset is that of the model's own block in the file.
    const auto record = [](int blockOffset, const std::string& name, std::string_view id) {
        return Words({1, blockOffset}) + Padded(name, 64) + Wide(id, 128);
    };
    // Only the second model has a record here, as the first one's block is the head of the file.
    // The record runs from 8 to 208, where the block of B begins.
    EXPECT_EQ(run.Output(L"VELDRW_D.QPD"), Words({0, 8}) + record(208, "B", "b") + Words({0, 8}));

    // The offsets in a block count from behind its first two words: 48 bytes of counts and offsets
    // and 192 of version text make 240. With those two words the block is 248 bytes long.
    const std::string noRules =
        Words({0x4353, 248}) + Words({0, 240, 0, 0, 240, 0, 0, 240, 0, 0, 240, 0}) + Padded("Ver_Cst", 192);
    // In this file both models have records. The block of A starts at 240 + 200 = 440 and ends at
    // 688; the record of B takes 200 bytes more, so its block starts at 888.
    EXPECT_EQ(run.Output(L"VELDRW_C.QPD"),
              Padded(Words({0, 240}), 240) + record(440, "A", "a") + noRules + record(888, "B", "b") + noRules);
}

TEST(CompilerOutput, LargeRecordsHaveTheirFieldsInPlace) {
    // Sizes without a unit are in millimetres and are expected in tenths of one: 210 becomes 2100,
    // and 5.5 in, which is 139.7 mm, becomes 1397.
    const std::string file = CompilerRun(R"(
papers:
  $margin: 4.23
  A4: {code: 9, size: 210 x 297, text: A4, schema: X, half: H, countries: [49], short_edge_feed: true}
  H: {code: 6, size: 5.5 x 8.5 in, text: H, schema: Y, half: Q}
  Q: {code: 70, size: 105 x 148, text: Q, schema: Z}
output_papers: {$default: OutH}
watermarks:
  W: {name: N, text: T, font: F, style: bold, size: 72, color: "#112233", angle: -45, x: 5, y: 6, frame: circle, repeat: true}
options:
  InTray: {T: {value: 257, text: T, schema: S}}
  MediaType2: {M: {value: 258, text: M, schema: S, side2: M2}}
  Resolution: {R: {text: R, dpi: 600, color_depth: 24, plane_bits: 8}}
  TabPaperPaperSize: {T: {value: 9, text: T, size: 222.5 x 297, tab_starts_at: 210}}
)")
                                 .Output(L"VELDRW_D.QPD");
    // Offsets count from the start of the default item's record. At 600 dots to the inch, 210 mm
    // is 4960.6 dots and is expected as 4960, but the margin of 4.23 mm is 99.9 and is expected as
    // 100. The colour #112233 keeps its red in the lowest byte and so reads 0x332211. A4 names H
    // as its half and H names Q, and the record of A4 holds the data of both.
    const struct {
        std::string section;
        size_t offset;
        std::string bytes;
    } fields[] = {
        {"PaperSize", 16, Words({9, 0, 2100, 2970, 0, 0, 1, 600, 4960, 7015, 1200, 9921, 14031})},
        {"PaperSize", 136, Words({42, 42, 42, 42, 600, 100, 100, 100, 100, 1200, 200, 200, 200, 200})},
        {"PaperSize", 272, Words({12, 12, 12, 12, 1, 1, 1})},
        {"PaperSize", 312, Padded("X", 128) + Words({1, 0, 0})},
        {"PaperSize", 452, Padded("H", 32) + Words({6, 1397, 2159}) + Padded("Y", 128) + Words({1, 600, 3300, 5100})},
        {"PaperSize", 700, Words({49, 0})},
        {"PaperSize", 888, Padded("Q", 32) + Padded("Z", 128) + Words({70, 1050, 1480, 1, 600, 2480, 3496})},
        {"OutPaperSize", 16, Words({6, 0, 1397, 2159})},
        {"Watermark", 48, Words({3, 72, 0x332211, -45, 5, 6, 2, 0x010000})},
        {"InTray", 12, Words({257, 0, 0, 1}) + "S"},
        {"MediaType2", 12, Words({258, 0, 0, 0}) + Padded("S", 128) + "M2"},
        {"Resolution", 20, Words({600, 600, 600, 24, 8})},
        {"TabPaperPaperSize", 12, Words({9, 2225, 2970, 2100})},
    };
    for (const auto& [section, offset, bytes] : fields) {
        // The record is cut right behind the expected bytes and compared from the offset on, so a
        // fault in one field does not make the others fail.
        EXPECT_EQ(DefaultRecord(file, section, offset + bytes.size()).substr(offset), bytes) << section << offset;
    }
}

TEST(CompilerOutput, LaterFoldersOverrideAddAndRemove) {
    // The merge gives A: 1 and B: 2, and the B beside it wins with 3. The second file of base adds
    // C and Gone. The special folder then adds E, changes A to 7 and removes C and Gone with a
    // null. Rules have no keys to override, so those of the later folder are added behind the
    // earlier ones.
    const CompilerRun layered(Sources{
        {L"base/a.yaml", ".x: &x {A: 1, B: 2}\nsettings: {S: {<<: *x, B: 3}}\nrules: [{when: A == 1, force: B = 2}]"},
        {L"base/b.yaml", "settings: {S: {C: 4}, Gone: {D: 5}}"},
        {L"special/a.yaml", "settings: {S: {E: 6, A: 7, C: ~}, Gone: ~}\nrules: [{when: C == 3, force: D = 4}]"}});
    const CompilerRun flat(
        "settings: {S: {A: 7, B: 3, E: 6}}\nrules: [{when: A == 1, force: B = 2}, {when: C == 3, force: D = 4}]");
    for (const wchar_t* name : {L"VELDRW_D.QPD", L"VELDRW_C.QPD"}) EXPECT_EQ(layered.Output(name), flat.Output(name));
}

TEST(CompilerOutput, ShorthandsOfRulesEqualTheirLongForms) {
    const CompilerRun shorthand(R"yaml(
rules:
  - {when: "A in (B, C) and D not in (E, F)", forbid: "G in (H, I)", message: M}
  - {when: A == B, force: C = D}
)yaml");
    // Each "in" becomes comparisons joined by "or", each "not in" becomes inequalities joined by
    // "and", and a forbidden list becomes one rule for each option. The message written in the
    // rule gets number 999. The force rule stands last in the short form and first in this one, so
    // its place among the forbid rules must not affect the files.
    const CompilerRun longhand(R"(
messages: {CstMessageStr: {999: M}}
rules:
  - {when: A == B, force: C = D}
  - {when: &when (A == B or A == C) and (D != E and D != F), forbid: G = H, message: M}
  - {when: *when, forbid: G = I, message: M}
)");
    for (const wchar_t* name : {L"VELDRW_D.QPD", L"VELDRW_C.QPD"}) {
        EXPECT_EQ(shorthand.Output(name), longhand.Output(name));
    }
}

TEST(CompilerOutput, NamedTextsGoToTheHeaderAndLeaveTheDataAsItWas) {
    const CompilerRun named(R"(
messages:
  MessageStr: {5 DeleteCaption: Delete, 6: "Delete it?", 40 MarginRange: Enter a margin.}
  ToolChipStr: {2 Note: "Note:"}
  HintStr: {13 WidthFirst: The width goes in first.}
)");
    const CompilerRun plain(R"(
messages:
  MessageStr: {5: Delete, 6: "Delete it?", 40: Enter a margin.}
  ToolChipStr: {2: "Note:"}
  HintStr: {13: The width goes in first.}
)");
    // A name after the number must leave no trace in the data; it serves the header alone.
    EXPECT_EQ(named.Output(L"VELDRW_D.QPD"), plain.Output(L"VELDRW_D.QPD"));
    // The header is compared as a whole, blank lines included. Message 6 has no name and therefore
    // no constant.
    EXPECT_EQ(
        named.TextIds(),
        R"(// The numbers of the models' texts that the driver's code asks for by name, as the keys of the model sources
// name them. Written by qpdc from models/.
#pragma once

namespace orbelis {

// MessageStr
inline constexpr int kMessageDeleteCaption = 5;
inline constexpr int kMessageMarginRange = 40;

// ToolChipStr
inline constexpr int kTipNote = 2;

// HintStr
inline constexpr int kHintWidthFirst = 13;

}  // namespace orbelis
)");
}

TEST(CompilerOutput, AModelMayRepeatTheNameOfAnotherOne) {
    // The texts differ, but both models give number 5 the same name, so one constant can serve
    // them both.
    const CompilerRun run(Sources{{L"family.yaml",
                                   "driver_version: 1\nmodels:\n- {name: A, hardware_id: a, sources: [base]}\n"
                                   "- {name: B, hardware_id: b, sources: [special]}"},
                                  {L"base/a.yaml", "messages: {ViewTipsStr: {5 Staple: x}}"},
                                  {L"special/a.yaml", "messages: {ViewTipsStr: {5 Staple: y}}"}});
    // The newlines at both ends make this match a whole line.
    EXPECT_THAT(run.TextIds(), testing::HasSubstr("\ninline constexpr int kViewTipStaple = 5;\n"));
}

// In the commands file written out above, the word at 52 is 186, and the word there is 146, the
// first group. The word at 146 + 36 is its first entry, 58. The word at 58 + 40 leads to the entry
// at 102, whose own link is 0 and ends the loop.
std::vector<std::pair<std::string, std::string>> EntriesOfFirstGroup(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> entries;
    const uint32_t group = WordAt(file, WordAt(file, 52));
    for (uint32_t entry = WordAt(file, group + 36); entry != 0; entry = WordAt(file, entry + 40)) {
        entries.emplace_back(TextAt(file, entry), TextAt(file, WordAt(file, entry + 36)));
    }
    return entries;
}

TEST(CompilerOutput, XmlBecomesTemplatesAndLists) {
    // Has 3 + 990 + 4 = 997 characters. With the closing tag and quote it makes a piece of 1002;
    // the 41 characters before it would bring that to 1043, and the test expects them in a piece
    // of their own.
    const std::string filler = "<x>" + std::string(990, '.') + "</x>";
    const CompilerRun run(R"(
commands:
  PJL_StartCommand:
    G:
      $numbered_to: 9
      $capabilities: |
        <psf:F name="qv:A">
          <x/>
        </psf:F>
      Both: |
        <f name="A"
           b="%s{UI(B),4,UTF8,}"/>
        <f name="C"/> /OMIT
      Long: |
        <f name="A"><filling-the-first-piece/>
          )" + filler + R"(
        </f>
      Plain: PT_01
)");
    // Each PC piece has its own quotes, whereas a list of PT pieces shares one pair: PT_01 opens
    // it and PT_02 closes it, ahead of the /OMIT that is not part of the XML. The line break
    // between attributes shrinks to one space, and the prefixes psf and qv turn into NS
    // placeholders, even inside an attribute's value.
    EXPECT_THAT(
        EntriesOfFirstGroup(run.Output(L"VELDRW_M.QPD")),
        ElementsAre(Pair("FeatureName", "PC_01,PT_01,PT_02"), Pair("MAX", "9"),
                    Pair("PC_01", R"("<%s{NS(mspsf)}F name=\"%s{NS(qvpse)}A\">")"), Pair("PC_02", R"("<x/>")"),
                    Pair("PC_03", R"("</%s{NS(mspsf)}F>")"),
                    Pair("PT_01", R"("<f name=\"A\" b=\"%s{UI(B),4,UTF8,}\"/>)"),
                    Pair("PT_02", R"(<f name=\"C\"/>"/OMIT)"),
                    Pair("PT_03", R"("<f name=\"A\"><filling-the-first-piece/>)"), Pair("PT_04", filler + "</f>\""),
                    Pair("Both", "PT_01,PT_02"), Pair("Long", "PT_03,PT_04"), Pair("Plain", "PT_01")));
}

}  // namespace
}  // namespace orbelis::test
