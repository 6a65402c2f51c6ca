#include "host/package/zip_reader.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <tuple>

#include "base/encoding.h"
#include "base/text.h"
#include "host/package/archive_file.h"
#include "host/package/package_error.h"
#include "host/package/part_name.h"

namespace orbelis::host {
namespace {

constexpr std::string_view kDamaged = "the data is damaged";
constexpr uLong kEncryptedFlag = 1;

std::unique_ptr<ArchiveFile> OpenForReading(const std::wstring& path) {
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) ThrowFileError(path);
    return std::make_unique<ArchiveFile>(std::move(file));
}

}  // namespace

ZipReader::ZipReader(const std::wstring& path)
    : path_(ToUtf8(path)), file_(OpenForReading(path)), archive_(nullptr, unzClose) {
    zlib_filefunc64_def functions = file_->Functions();
    archive_.reset(unzOpen2_64(path.c_str(), &functions));
    if (!archive_) throw PackageError(path_, "not a zip archive, or cut short");
    ReadDirectory();
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return std::tie(entry.key, entry.piece); });
    CheckPieces();
}

ZipReader::~ZipReader() = default;

ZipReader::Entry ZipReader::EntryNamed(std::string_view storedName) {
    Entry entry{.name = "/" + std::string(storedName.substr(storedName.starts_with('/')))};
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
    entries_.reserve(std::min<ZPOS64_T>(archive.number_entry, UINT16_MAX));
    std::string name(UINT16_MAX, '\0');
    int status = unzGoToFirstFile(archive_.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(archive_.get())) {
        unz_file_info64 info;
        status = unzGetCurrentFileInfo64(archive_.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        if (status != UNZ_OK) break;
        Entry entry = EntryNamed({name.data(), info.size_filename});
        entry.directoryOffset = unzGetOffset64(archive_.get());
        if (!entry.name.ends_with('/')) entries_.push_back(std::move(entry));
    }
    // A count that overflowed its 16 bits leaves minizip to read on until it meets the end record.
    const bool countOverflowed = archive.number_entry == UINT16_MAX && status == UNZ_BADZIPFILE;
    if (status != UNZ_END_OF_LIST_OF_FILE && !countOverflowed)
        throw PackageError(path_, "the zip directory is damaged");
}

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
    return pieces.empty() ? std::nullopt : std::optional(pieces.front().name);
}

void ZipReader::ForEachPart(const std::function<void(const std::string&)>& visit) const {
    for (const Entry& entry : entries_) {
        if (entry.last) visit(entry.name);
    }
}

std::string ZipReader::Read(std::string_view name) const {
    return UnpackPart(name, ReadPacked(name));
}

PackedBytes ZipReader::ReadPacked(std::string_view name) const {
    const auto pieces = PiecesOf(name);
    if (pieces.empty()) Fail(name, "the part is missing");
    if (pieces.size() == 1) return ReadEntry(pieces.front());
    std::string whole;
    for (const Entry& piece : pieces) {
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
    const std::scoped_lock lock(archiveLock_);
    const unzFile archive = archive_.get();
    unz_file_info64 info;
    if (unzSetOffset64(archive, entry.directoryOffset) != UNZ_OK ||
        unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        Fail(entry.name, kDamaged);
    }
    if (info.flag & kEncryptedFlag) Fail(entry.name, "the part is encrypted");
    if (std::max(info.compressed_size, info.uncompressed_size) > kMaxPartSize)
        Fail(entry.name, "the part is too large");

    PackedBytes packed{std::string(info.compressed_size, '\0'), info.compression_method == Z_DEFLATED,
                       static_cast<std::uint32_t>(info.uncompressed_size), static_cast<std::uint32_t>(info.crc)};
    if (unzOpenCurrentFile2(archive, nullptr, nullptr, /*raw=*/1) != UNZ_OK) Fail(entry.name, kDamaged);
    const int read = unzReadCurrentFile(archive, packed.data.data(), packed.data.size());
    unzCloseCurrentFile(archive);
    if (read != std::ssize(packed.data)) Fail(entry.name, kDamaged);
    return packed;
}

void ZipReader::Fail(std::string_view name, std::string_view reason) const {
    throw PackageError(std::string(path_).append(": ").append(name), reason);
}

}  // namespace orbelis::host
