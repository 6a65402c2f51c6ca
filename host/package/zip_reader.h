// Reads the parts of a zip archive by name, in any order and from any thread. Only the directory is kept in memory.
// An interleaved part, stored as "name/[0].piece" ... "name/[n].last.piece", is one part. Failures throw PackageError.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/native_lock.h"
#include "host/package/packed_bytes.h"

namespace orbelis::host {

class ArchiveFile;

class ZipReader {
public:
    explicit ZipReader(const std::wstring& path);
    ~ZipReader();

    /// The name as the archive spells it.
    std::optional<std::string> Find(std::string_view name) const;
    void ForEachPart(const std::function<void(const std::string& name)>& visit) const;

    std::string Read(std::string_view name) const;

    /// Unchecked until it is given to `UnpackPart`.
    PackedBytes ReadPacked(std::string_view name) const;
    std::string UnpackPart(std::string_view name, const PackedBytes& packed) const;
    /// Into `out`, which has room for the part and no more.
    void UnpackPartInto(std::string_view name, const PackedBytes& packed, std::span<char> out) const;

    /// Throws a PackageError that names the file and the part.
    [[noreturn]] void Fail(std::string_view name, std::string_view reason) const;

private:
    struct Entry {
        std::string key;
        std::string name;
        std::uint64_t directoryOffset = 0;
        /// Where the directory says that the entry starts; nothing leaves the reading to minizip.
        std::optional<std::uint64_t> localHeader;
        std::uint64_t packedSize = 0;
        std::uint64_t size = 0;
        std::uint32_t checksum = 0;
        bool deflated = false;
        bool encrypted = false;
        int piece = 0;
        bool last = true;
    };

    static Entry EntryNamed(std::string_view storedName);
    void ReadDirectory();
    void CheckPieces() const;
    std::span<const Entry> PiecesOf(std::string_view name) const;
    PackedBytes ReadEntry(const Entry& entry) const;
    bool ReadFromLocalHeader(std::uint64_t localHeader, std::span<char> out) const;
    bool ReadThroughMinizip(const Entry& entry, std::span<char> out) const;

    std::string path_;
    std::unique_ptr<ArchiveFile> file_;
    std::unique_ptr<void, int (*)(void*)> archive_;
    mutable NativeLock archiveLock_;
    std::vector<Entry> entries_;  // by key and piece
};

}  // namespace orbelis::host
