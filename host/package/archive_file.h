// The file under a zip archive that minizip reads. It reads a few bytes at a time and seeks back into every entry,
// which would defeat the C library's buffer and cost a system call each time.
#pragma once

#include <minizip/ioapi.h>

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

private:
    std::size_t Read(std::span<char> buffer);
    void Seek(std::uint64_t offset, int origin);

    UniqueHandle file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
    std::string window_;
    std::uint64_t windowStart_ = 0;
};

}  // namespace orbelis::host
