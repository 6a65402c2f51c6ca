#include "tests/xps/filter/framework/text/private_font.h"

#include "base/encoding.h"
#include "base/text.h"

namespace orbelis::test {
namespace {

constexpr std::size_t kDirectoryStart = 12;
constexpr std::size_t kEntrySize = 16;

std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, int size = 4) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(offset, size)) number = number << 8 | byte;
    return number;
}

void SetNumberAt(std::string& bytes, std::size_t offset, std::uint32_t number, int size = 4) {
    for (; size-- > 0; number >>= 8) bytes[offset + size] = static_cast<char>(number);
}

std::string AsBigEndianUtf16(std::string_view ascii) {
    std::string wide;
    for (const char character : ascii) wide += {'\0', character};
    return wide;
}

std::string AsCollection(std::string font) {
    const std::string header("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", 16);
    for (std::size_t table = 0; table < NumberAt(font, 4, 2); ++table) {
        const std::size_t offsetAt = kDirectoryStart + table * kEntrySize + 8;
        SetNumberAt(font, offsetAt, NumberAt(font, offsetAt) + header.size());
    }
    return header + font;
}

}  // namespace

PrivateFont::PrivateFont(const std::string& word, int embeddingFlags, bool asCollection, const std::string& style)
    : face(FromUtf8(word + " Serif")),
      bytes(ReadFileText(LR"(\\?\unix\usr\share\fonts\truetype\liberation\LiberationSerif-)" + FromUtf8(style) +
                         L".ttf")) {
    ReplaceAll(bytes, "Liberation", word);
    ReplaceAll(bytes, AsBigEndianUtf16("Liberation"), AsBigEndianUtf16(word));
    SetNumberAt(bytes, FontTable(bytes, "OS/2").data() - bytes.data() + 8, embeddingFlags, 2);
    WriteFileText(path_, asCollection ? AsCollection(bytes) : bytes);
    if (AddFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr) == 0) throw std::runtime_error("the font was refused");
}

PrivateFont::~PrivateFont() {
    RemoveFontResourceExW(path_.c_str(), FR_PRIVATE, nullptr);
}

std::string_view FontTable(std::string_view font, std::string_view tag) {
    const std::size_t entry = font.find(tag, kDirectoryStart);
    return font.substr(NumberAt(font, entry + 8), NumberAt(font, entry + 12));
}

}  // namespace orbelis::test
