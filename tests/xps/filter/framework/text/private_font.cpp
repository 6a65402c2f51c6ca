/*
 * Makes a renamed copy of a Liberation Serif file in memory, writes it to a temporary folder and
 * registers it for this process until the object ends. The helpers work on the layout of a font
 * file: a 12-byte header, a directory of 16-byte entries holding tag, checksum, offset and length,
 * then the tables, with all numbers big-endian. Names and flags are patched first, then vertical
 * tables are added by laying the file out anew. The wrapping as a collection goes only into the
 * written file, so `bytes` stays a plain font.
 */
#include "tests/xps/filter/framework/text/private_font.h"

#include <algorithm>
#include <vector>

#include "base/encoding.h"
#include "base/text.h"

namespace orbelis::test {
namespace {

constexpr std::size_t kDirectoryStart = 12;
constexpr std::size_t kEntrySize = 16;
constexpr int kLeastVerticalAdvance = 1000;

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, int size = 4) {
    std::uint32_t number = 0;
    // The bytes are taken as unsigned, or one above 7F would spoil the higher bits. 01 02 gives
    // 258.
    for (const unsigned char byte : bytes.substr(offset, size)) number = number << 8 | byte;
    return number;
}

void SetNumberAt(std::string& bytes, std::size_t offset, std::uint32_t number, int size = 4) {
    // Writes from the last byte back and drops what does not fit, so -1024 in 2 bytes becomes FC
    // 00.
    for (; size-- > 0; number >>= 8) bytes[offset + size] = static_cast<char>(number);
}

std::string AsBigEndianUtf16(std::string_view ascii) {
    std::string wide;
    // The braces append two characters; the zero would end a plain string.
    for (const char character : ascii) wide += {'\0', character};
    return wide;
}

std::string AsCollection(std::string font) {
    // The length is given because the text contains zeros. It announces one font, which starts at
    // byte 16.
    const std::string header("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", 16);
    for (std::size_t table = 0; table < NumberAt(font, 4, 2); ++table) {
        const std::size_t offsetAt = kDirectoryStart + table * kEntrySize + 8;
        // Offsets count from the start of the file, so each grows by the header's 16 bytes.
        SetNumberAt(font, offsetAt, NumberAt(font, offsetAt) + header.size());
    }
    return header + font;
}

struct Table {
    std::string tag;
    std::uint32_t checksum;
    std::string data;
};

std::uint32_t Checksum(std::string data) {
    // The sum goes by 4-byte words, so 5 bytes are filled up with zeros to 8.
    data.resize((data.size() + 3) / 4 * 4);
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < data.size(); at += 4) sum += NumberAt(data, at);
    return sum;
}

// A font of these tables, listed by their tags, each at a multiple of 4.
std::string LayOut(std::string_view version, std::vector<Table> tables) {
    std::ranges::sort(tables, {}, &Table::tag);
    // For 10 tables this gives 3, a search range of 16 * 8 = 128 and a rest of 160 - 128 = 32.
    int entrySelector = 0;
    while (2u << entrySelector <= tables.size()) ++entrySelector;
    const std::size_t searchRange = kEntrySize << entrySelector;
    std::string font(kDirectoryStart + tables.size() * kEntrySize, '\0');
    font.replace(0, 4, version);
    SetNumberAt(font, 4, tables.size(), 2);
    SetNumberAt(font, 6, searchRange, 2);
    SetNumberAt(font, 8, entrySelector, 2);
    SetNumberAt(font, 10, tables.size() * kEntrySize - searchRange, 2);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::size_t entry = kDirectoryStart + i * kEntrySize;
        font.replace(entry, 4, tables[i].tag);
        SetNumberAt(font, entry + 4, tables[i].checksum);
        // The table is appended next, so the present size is its offset. The length noted below
        // leaves out the padding.
        SetNumberAt(font, entry + 8, font.size());
        SetNumberAt(font, entry + 12, tables[i].data.size());
        font += tables[i].data;
        font.resize((font.size() + 3) / 4 * 4);
    }
    return font;
}

// Adds the header and the metrics of vertical writing.
std::string WithVerticalMetrics(std::string_view font) {
    std::vector<Table> tables;
    std::size_t entry = kDirectoryStart;
    // The tables come in directory order, so `entry` steps along with them.
    for (const std::string_view data : FontTables(font)) {
        tables.push_back({std::string(font.substr(entry, 4)), NumberAt(font, entry + 4), std::string(data)});
        entry += kEntrySize;
    }
    const int glyphCount = NumberAt(FontTable(font, "maxp"), 4, 2);

    constexpr int kHeaderSize = 36;
    std::string header(kHeaderSize, '\0');
    SetNumberAt(header, 0, 0x00010000);                             // version
    SetNumberAt(header, 4, 1024, 2);                                // vertTypoAscender
    SetNumberAt(header, 6, -1024, 2);                               // vertTypoDescender
    SetNumberAt(header, 10, VerticalAdvanceOf(glyphCount - 1), 2);  // advanceHeightMax
    SetNumberAt(header, 20, 1, 2);                                  // caretSlopeRun
    // Each glyph has a full entry of 4 bytes, advance and bearing; the bearings stay 0.
    SetNumberAt(header, kHeaderSize - 2, glyphCount, 2);            // numOfLongVerMetrics
    std::string metrics(glyphCount * 4, '\0');
    for (int glyph = 0; glyph < glyphCount; ++glyph) SetNumberAt(metrics, glyph * 4, VerticalAdvanceOf(glyph), 2);

    tables.push_back({"vhea", Checksum(header), header});
    tables.push_back({"vmtx", Checksum(metrics), metrics});
    return LayOut(font.substr(0, 4), std::move(tables));
}

}  // namespace

int VerticalAdvanceOf(int glyph) {
    // No two glyphs share an advance, and the last glyph has the greatest: glyph 36 has 1036.
    return kLeastVerticalAdvance + glyph;
}

PrivateFont::PrivateFont(const std::string& word, const FontMaking& making)
    : face(FromUtf8(word + " Serif")),
      bytes(ReadFileText(LR"(\\?\unix\usr\share\fonts\truetype\liberation\LiberationSerif-)" + FromUtf8(making.style) +
                         L".ttf")) {
    // An equal length keeps the offsets and lengths in the directory true. Names are stored both
    // as single bytes and as UTF-16, hence the second replacement.
    ReplaceAll(bytes, "Liberation", word);
    ReplaceAll(bytes, AsBigEndianUtf16("Liberation"), AsBigEndianUtf16(word));
    // FontTable returns a view into `bytes`, so the difference of the pointers is the table's
    // offset; the embedding flags lie 8 bytes into it.
    SetNumberAt(bytes, FontTable(bytes, "OS/2").data() - bytes.data() + 8, making.embeddingFlags, 2);
    if (making.verticalMetrics) bytes = WithVerticalMetrics(bytes);
    WriteFileText(path_, making.asCollection ? AsCollection(bytes) : bytes);
    if (AddFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr) == 0) throw std::runtime_error("the font was refused");
}

PrivateFont::~PrivateFont() {
    // Needs the same path and flags as the registration. It runs before the folder is destroyed,
    // so the font is let go before its file.
    RemoveFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr);
}

std::string_view FontTable(std::string_view font, std::string_view tag) {
    // The tag must be in the font. The directory lies ahead of the tables, so its entry is met
    // first.
    const std::size_t entry = font.find(tag, kDirectoryStart);
    return font.substr(NumberAt(font, entry + 8), NumberAt(font, entry + 12));
}

// The views point into the caller's bytes and hold only as long as those do.
std::vector<std::string_view> FontTables(std::string_view font) {
    std::vector<std::string_view> tables;
    for (std::size_t table = 0; table < NumberAt(font, 4, 2); ++table) {
        const std::size_t entry = kDirectoryStart + table * kEntrySize;
        tables.push_back(font.substr(NumberAt(font, entry + 8), NumberAt(font, entry + 12)));
    }
    return tables;
}

}  // namespace orbelis::test
