// The file under a zip archive that minizip reads. It reads a few bytes at a time and seeks back into every entry,
// which would defeat the C library's buffer and cost a system call each time; under Wine a read is also a request to
// the server.
#pragma once

#include <minizip/ioapi.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/owner.h"

namespace orbelis::host {

/// Answers how many bytes came; a failure gives none.
std::size_t ReadFileAt(HANDLE file, std::uint64_t offset, std::span<char> buffer);
[[nodiscard]] bool WriteFileAt(HANDLE file, std::uint64_t offset, std::string_view bytes);

class ArchiveFile {
public:
    explicit ArchiveFile(UniqueHandle file);
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    /// For unzOpen2_64. Closing the archive closes the file.
    zlib_filefunc64_def Functions();

    /// As minizip reads, from the given offset on: the count of bytes that came.
    std::size_t ReadAt(std::uint64_t offset, std::span<char> buffer);

private:
    struct Window {
        std::string bytes;
        std::uint64_t start = 0;
        std::uint64_t lastUse = 0;
    };

    std::size_t Read(std::span<char> buffer);
    void Seek(std::uint64_t offset, int origin);
    const Window& WindowHolding(std::size_t size);

    // Reading jumps between the directory and the entries, and the threads of a pipeline read entries far apart from
    // each other: each such place keeps a window of its own.
    static constexpr std::size_t kWindows = 4;

    UniqueHandle file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
    std::array<Window, kWindows> windows_;
    std::uint64_t uses_ = 0;
};

}  // namespace orbelis::host
