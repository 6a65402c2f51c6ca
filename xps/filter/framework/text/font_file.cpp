#include "xps/filter/framework/text/font_file.h"

#include <fontsub.h>

#include <cstdlib>

#include "base/exception.h"
#include "platform/module.h"

namespace orbelis::xps {
namespace {

constexpr DWORD kWholeFont = 0;
constexpr DWORD kCollectionTag = 0x66637474;  // "ttcf"
constexpr std::uint64_t kMaxFontSize = 256 << 20;

// Numbers in a font are big-endian; a tag is given to GDI as it is stored.
struct OffsetTable {
    std::uint32_t version;
    std::uint16_t tableCount;
    std::uint16_t searchHints[3];
};

struct TableEntry {
    DWORD tag;
    std::uint32_t checksum;
    std::uint32_t offset;
    std::uint32_t length;
};

static_assert(sizeof(OffsetTable) == 12 && sizeof(TableEntry) == 16);

void ReadTable(HDC dc, DWORD table, std::span<std::uint8_t> buffer) {
    if (!buffer.empty() && GetFontData(dc, table, 0, buffer.data(), buffer.size()) != buffer.size()) ThrowLastError();
}

}  // namespace

Bytes ReadFontFile(HDC dc) {
    DWORD tag = 0;
    if (GetFontData(dc, kCollectionTag, 0, &tag, sizeof tag) != GDI_ERROR) {
        if (tag != kCollectionTag) throw CXDException(E_FAIL);
        return CutOutCollectionMember(std::bind_front(ReadTable, dc));
    }
    const DWORD size = GetFontData(dc, kWholeFont, 0, nullptr, 0);
    if (size == GDI_ERROR) ThrowLastError();
    Bytes font(size);
    ReadTable(dc, kWholeFont, font);
    return font;
}

Bytes CutOutCollectionMember(const FontTableReader& read) {
    Bytes font(sizeof(OffsetTable));
    read(kWholeFont, font);
    const int tableCount = __builtin_bswap16(ByteReader(font).At<OffsetTable>(0)->tableCount);
    font.resize(sizeof(OffsetTable) + tableCount * sizeof(TableEntry));
    read(kWholeFont, font);

    for (int i = 0; i < tableCount; ++i) {
        const std::size_t entryAt = sizeof(OffsetTable) + i * sizeof(TableEntry);
        TableEntry entry = *ByteReader(font).At<TableEntry>(entryAt);
        const std::size_t start = (font.size() + 3) / 4 * 4;
        const std::uint64_t end = std::uint64_t{start} + __builtin_bswap32(entry.length);
        if (end > kMaxFontSize) throw CXDException(E_OUTOFMEMORY);
        font.resize(end);
        read(entry.tag, std::span(font).subspan(start));
        entry.offset = __builtin_bswap32(start);
        std::memcpy(&font[entryAt], &entry, sizeof entry);
    }
    return font;
}

Bytes CreateSubsetPackage(ByteView font, std::span<const GlyphIndex> glyphs) {
    const UniqueModule service = LoadSystemLibrary(L"fontsub.dll");
    const auto createFontPackage = FindExport<decltype(CreateFontPackage)>(service.Get(), "CreateFontPackage");
    if (!createFontPackage) ThrowLastError();

    BYTE* package = nullptr;
    const ScopeExit release([&] { std::free(package); });
    ULONG packageSize = 0;
    ULONG written = 0;
    if (glyphs.size() > UINT16_MAX ||
        createFontPackage(font.data(), font.size(), &package, &packageSize, &written,
                          TTFCFP_FLAGS_SUBSET | TTFCFP_FLAGS_GLYPHLIST, 0, TTFCFP_SUBSET, 0, TTFCFP_UNICODE_PLATFORMID,
                          TTFCFP_DONT_CARE, glyphs.data(), glyphs.size(), std::malloc, std::realloc, std::free,
                          nullptr) != 0) {
        throw CXDException(E_FAIL);
    }
    return Bytes(package, package + written);
}

}  // namespace orbelis::xps
