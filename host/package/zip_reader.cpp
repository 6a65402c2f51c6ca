/*
 * Opens an archive, lists its whole directory up front and then reads entries on demand. Each
 * directory record becomes an Entry whose key ignores spelling differences; the entries are sorted
 * by key and piece, and CheckPieces proves that each part is whole before the constructor ends.
 * Lookups are binary searches in that sorted list, which stays unchanged afterwards. Reads take
 * the packed bytes straight from the file where the entry's offset is known, and otherwise through
 * minizip, under a lock in both cases; unpacking happens outside it.
 */
#include "host/package/zip_reader.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "base/encoding.h"
#include "base/text.h"
#include "host/package/archive_file.h"
#include "host/package/package_error.h"
#include "host/package/part_name.h"
#include "host/package/zip_format.h"

namespace orbelis::host {
namespace {

constexpr std::string_view kDamaged = "the data is damaged";
constexpr uLong kEncryptedFlag = 1;

std::unique_ptr<ArchiveFile> OpenForReading(const std::wstring& path) {
    // Sharing for reading only keeps others from writing to the file while it is open, so the
    // offsets noted from the directory stay true.
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) ThrowFileError(path);
    return std::make_unique<ArchiveFile>(std::move(file));
}

// Opening an entry through minizip reads its local header a byte at a time and takes a buffer of its own, which costs
// more than a small part's bytes; the entry's record in the directory says where it starts. That holds when the
// record lies where minizip found it, which bytes before the archive would change, and when the offset needs no zip64
// field; minizip reads any other entry.
std::optional<std::uint64_t> LocalHeaderOf(ArchiveFile& file, std::uint64_t record, const unz_file_info64& info) {
    std::array<char, zip::kDirectoryRecordSize> bytes;
    if (file.ReadAt(record, bytes) != bytes.size()) return std::nullopt;
    const std::string_view fields(bytes.data(), bytes.size());
    // The signature alone could turn up by chance, so the checksum and the name's length must also
    // agree with what minizip reported.
    const bool sameRecord = zip::Take<std::uint32_t>(fields, 0) == zip::kDirectoryHeader &&
                            zip::Take<std::uint32_t>(fields, zip::kDirectoryChecksum) == info.crc &&
                            zip::Take<std::uint16_t>(fields, zip::kDirectoryNameLength) == info.size_filename;
    const auto offset = zip::Take<std::uint32_t>(fields, zip::kDirectoryLocalHeader);
    if (!sameRecord || offset == zip::k32BitsFull) return std::nullopt;
    return offset;
}

}  // namespace

ZipReader::ZipReader(const std::wstring& path)
    : path_(ToUtf8(path)), file_(OpenForReading(path)), archive_(nullptr, unzClose) {
    zlib_filefunc64_def functions = file_->Functions();
    archive_.reset(unzOpen2_64(path.c_str(), &functions));
    if (!archive_) throw PackageError(path_, "not a zip archive, or cut short");
    ReadDirectory();
    // PiecesOf needs this order for its binary search, and CheckPieces needs the pieces of one
    // part side by side and in sequence.
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return std::tie(entry.key, entry.piece); });
    CheckPieces();
}

ZipReader::~ZipReader() = default;

// "a/1.fpage/[1].last.piece" gives the name "/a/1.fpage", piece 1, marked as last.
// "[Content_Types].xml" also has a bracket after the slash, but without the ".piece" ending it
// stays a whole part.
ZipReader::Entry ZipReader::EntryNamed(std::string_view storedName) {
    Entry entry{.name = "/" + std::string(storedName.substr(storedName.starts_with('/')))};
    // Has to come before the search for "/[", which would miss a piece stored with backslashes.
    std::ranges::replace(entry.name, '\\', '/');
    const std::size_t open = entry.name.rfind("/[");
    if (open != std::string::npos && EndsWithNoCase(entry.name, ".piece")) {
        entry.piece = LeadingInt(std::string_view(entry.name).substr(open + 2));
        entry.last = EndsWithNoCase(entry.name, "].last.piece");
        entry.name.resize(open);
    }
    entry.key = PartKey(entry.name);
    return entry;
}

void ZipReader::ReadDirectory() {
    unz_global_info64 archive;
    unzGetGlobalInfo64(archive_.get(), &archive);
    // The count comes from the file, so it may only reserve a bounded amount; the list still grows
    // past it if need be.
    entries_.reserve(std::min<ZPOS64_T>(archive.number_entry, UINT16_MAX));
    // A name's length is a 16-bit field, so any name fits this one buffer, which all entries
    // share.
    std::string name(UINT16_MAX, '\0');
    int status = unzGoToFirstFile(archive_.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(archive_.get())) {
        unz_file_info64 info;
        status = unzGetCurrentFileInfo64(archive_.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        if (status != UNZ_OK) break;
        Entry entry = EntryNamed({name.data(), info.size_filename});
        entry.directoryOffset = unzGetOffset64(archive_.get());
        entry.localHeader = LocalHeaderOf(*file_, entry.directoryOffset, info);
        entry.packedSize = info.compressed_size;
        entry.size = info.uncompressed_size;
        entry.checksum = info.crc;
        // Any other method is treated as stored, and Unpack then refuses the data unless its size
        // and checksum happen to fit.
        entry.deflated = info.compression_method == Z_DEFLATED;
        entry.encrypted = info.flag & kEncryptedFlag;
        // Names that end in a slash are folders, not parts.
        if (!entry.name.ends_with('/')) entries_.push_back(std::move(entry));
    }
    // A count that overflowed its 16 bits leaves minizip to read on until it meets the end record.
    const bool countOverflowed = archive.number_entry == UINT16_MAX && status == UNZ_BADZIPFILE;
    if (status != UNZ_END_OF_LIST_OF_FILE && !countOverflowed)
        throw PackageError(path_, "the zip directory is damaged");
}

// Walks the sorted entries and counts the piece each part should show next. Pieces 0 and 1, with 1
// marked last, pass and reset the count to 0; pieces 0 and 2 fail at 2, where 1 was expected. Two
// whole entries with one key fail as stored twice, even if their names differ in case.
void ZipReader::CheckPieces() const {
    int expected = 0;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        const bool continues = entry + 1 != entries_.end() && entry[1].key == entry->key;
        if (entry->last && continues) Fail(entry->name, "the part is stored twice");
        if (entry->piece != expected || (!entry->last && !continues)) Fail(entry->name, "a piece is missing");
        expected = continues ? expected + 1 : 0;
    }
}

std::span<const ZipReader::Entry> ZipReader::PiecesOf(std::string_view name) const {
    return std::ranges::equal_range(entries_, PartKey(name), {}, &Entry::key);
}

std::optional<std::string> ZipReader::Find(std::string_view name) const {
    const auto pieces = PiecesOf(name);
    // Gives the archive's spelling, which may differ from the one asked for. CheckPieces has made
    // sure that a found part is complete.
    return pieces.empty() ? std::nullopt : std::optional(pieces.front().name);
}

void ZipReader::ForEachPart(const std::function<void(const std::string&)>& visit) const {
    for (const Entry& entry : entries_) {
        // Each part has exactly one last entry, so it is visited once, in the order of the keys
        // and not of the archive.
        if (entry.last) visit(entry.name);
    }
}

std::string ZipReader::Read(std::string_view name) const {
    return UnpackPart(name, ReadPacked(name));
}

PackedBytes ZipReader::ReadPacked(std::string_view name) const {
    const auto pieces = PiecesOf(name);
    if (pieces.empty()) Fail(name, "the part is missing");
    // A part in one piece keeps its packed form, so copying it needs no unpacking.
    if (pieces.size() == 1) return ReadEntry(pieces.front());
    std::string whole;
    for (const Entry& piece : pieces) {
        // Each piece is compressed and checksummed by itself, so the pieces must be unpacked
        // before they are joined; the whole then gets a checksum of its own.
        whole += UnpackPart(name, ReadEntry(piece));
        if (whole.size() > kMaxPartSize) Fail(name, "the part is too large");
    }
    return StoreUnpacked(whole);
}

std::string ZipReader::UnpackPart(std::string_view name, const PackedBytes& packed) const {
    auto bytes = Unpack(packed);
    if (!bytes) Fail(name, kDamaged);
    return std::move(*bytes);
}

void ZipReader::UnpackPartInto(std::string_view name, const PackedBytes& packed, std::span<char> out) const {
    if (!UnpackInto(packed, out)) Fail(name, kDamaged);
}

PackedBytes ZipReader::ReadEntry(const Entry& entry) const {
    if (entry.encrypted) Fail(entry.name, "the part is encrypted");
    // Checked before the buffer is made, and it also makes the narrowing of the size to 32 bits
    // lossless.
    if (std::max(entry.packedSize, entry.size) > kMaxPartSize) Fail(entry.name, "the part is too large");
    PackedBytes packed{std::string(entry.packedSize, '\0'), entry.deflated, static_cast<std::uint32_t>(entry.size),
                       entry.checksum};
    // minizip has one current entry per archive, so moving to an entry and reading it must not mix
    // with another thread's read. The buffer is allocated before the lock is taken, to keep it
    // short.
    const std::scoped_lock lock(archiveLock_);
    const bool whole = entry.localHeader ? ReadFromLocalHeader(*entry.localHeader, packed.data)
                                         : ReadThroughMinizip(entry, packed.data);
    if (!whole) Fail(entry.name, kDamaged);
    return packed;
}

bool ZipReader::ReadFromLocalHeader(std::uint64_t localHeader, std::span<char> out) const {
    std::array<char, zip::kLocalHeaderSize> bytes;
    if (file_->ReadAt(localHeader, bytes) != bytes.size()) return false;
    const std::string_view fields(bytes.data(), bytes.size());
    if (zip::Take<std::uint32_t>(fields, 0) != zip::kLocalHeader) return false;
    // The lengths come from the local header because its extra field may differ from the
    // directory's. A header at 0 with a name of 19 bytes and no extra field puts the data at 30 +
    // 19 = 49.
    const std::uint64_t data = localHeader + zip::kLocalHeaderSize +
                               zip::Take<std::uint16_t>(fields, zip::kLocalNameLength) +
                               zip::Take<std::uint16_t>(fields, zip::kLocalNameLength + sizeof(std::uint16_t));
    return file_->ReadAt(data, out) == out.size();
}

bool ZipReader::ReadThroughMinizip(const Entry& entry, std::span<char> out) const {
    const unzFile archive = archive_.get();
    // Raw mode yields the bytes still compressed, as PackedBytes wants them.
    if (unzSetOffset64(archive, entry.directoryOffset) != UNZ_OK ||
        unzOpenCurrentFile2(archive, nullptr, nullptr, /*raw=*/1) != UNZ_OK) {
        return false;
    }
    const int read = unzReadCurrentFile(archive, out.data(), out.size());
    unzCloseCurrentFile(archive);
    // An error comes back as a negative number, so it fails this comparison just as a short read
    // does.
    return read == std::ssize(out);
}

// The message names the archive, then the part, then the reason, as in "C:\a.xps: /b.xml: the part
// is missing".
void ZipReader::Fail(std::string_view name, std::string_view reason) const {
    throw PackageError(std::string(path_).append(": ").append(name), reason);
}

}  // namespace orbelis::host
