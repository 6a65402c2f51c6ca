/*
 * Feeds minizip from a Win32 file handle through a few 64 KB windows, so that many small reads and
 * seeks cost few system calls. The callbacks from Functions receive the ArchiveFile as their
 * stream and move its position; Read then serves from a window, or straight from the file when
 * more than a window is wanted. Each read names its own offset, so the handle's file pointer does
 * not matter. Position, windows and use counter are changed without a lock, so threads must take
 * turns on one object.
 */
#include "host/package/archive_file.h"

#include <algorithm>

#include "base/guard.h"

namespace orbelis::host {
namespace {

// Entries are mostly read in the order that they lie in, so a window holds several.
constexpr std::size_t kWindowSize = 64 << 10;

// Splits the offset into its halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
OVERLAPPED PositionAt(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

ArchiveFile& FileOf(void* stream) {
    return *static_cast<ArchiveFile*>(stream);
}

}  // namespace

std::size_t ReadFileAt(HANDLE file, std::uint64_t offset, std::span<char> buffer) {
    OVERLAPPED position = PositionAt(offset);
    DWORD read = 0;
    return ReadFile(file, buffer.data(), buffer.size(), &read, &position) ? read : 0;
}

bool WriteFileAt(HANDLE file, std::uint64_t offset, std::string_view bytes) {
    OVERLAPPED position = PositionAt(offset);
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), bytes.size(), &written, &position)) return false;
    // A short write counts as success for WriteFile and sets no error, so one is set for callers
    // that ask GetLastError.
    if (written != bytes.size()) SetLastError(ERROR_DISK_FULL);
    return written == bytes.size();
}

ArchiveFile::ArchiveFile(UniqueHandle file) : file_(std::move(file)) {
    LARGE_INTEGER size;
    if (GetFileSizeEx(file_.Get(), &size)) size_ = size.QuadPart;
}

// The table holds a bare pointer to this object, which must therefore stay in place until the
// archive is closed.
zlib_filefunc64_def ArchiveFile::Functions() {
    return {
        .zopen64_file = [](void* self, const void*, int) { return self; },
        .zread_file = [](void*, void* self, void* buffer, uLong size) -> uLong {
            return Guard(std::size_t{0}, [&] { return FileOf(self).Read({static_cast<char*>(buffer), size}); });
        },
        .zwrite_file = [](void*, void*, const void*, uLong) -> uLong { return 0; },
        .ztell64_file = [](void*, void* self) -> ZPOS64_T { return FileOf(self).position_; },
        .zseek64_file = [](void*, void* self, ZPOS64_T offset, int origin) -> long {
            FileOf(self).Seek(offset, origin);
            return 0;
        },
        .zclose_file = [](void*, void* self) -> int {
            FileOf(self).file_.Reset();
            return 0;
        },
        // A short count must never pass for the end of the file.
        .zerror_file = [](void*, void*) { return 1; },
        .opaque = this,
    };
}

std::size_t ArchiveFile::ReadAt(std::uint64_t offset, std::span<char> buffer) {
    position_ = offset;
    return Read(buffer);
}

std::size_t ArchiveFile::Read(std::span<char> buffer) {
    std::size_t read = 0;
    if (buffer.size() > kWindowSize) {
        read = ReadFileAt(file_.Get(), position_, buffer);
    } else {
        const Window& window = WindowHolding(buffer.size());
        // The window starts at or before the position, so the subtraction cannot wrap. At the end
        // of the file copy delivers fewer bytes than asked.
        read = window.bytes.copy(buffer.data(), buffer.size(), position_ - window.start);
    }
    position_ += read;
    return read;
}

// The window that holds the bytes from the position on, or else the one used longest ago, read anew from there.
const ArchiveFile::Window& ArchiveFile::WindowHolding(std::size_t size) {
    // With a window of 65536 bytes from 1000 and the position at 66000, 100 bytes are held (65000
    // + 100), but 600 are not.
    const auto holds = [&](const Window& window) {
        return position_ >= window.start && position_ - window.start + size <= window.bytes.size();
    };
    auto window = std::ranges::find_if(windows_, holds);
    if (window == windows_.end()) {
        // Windows never used have lastUse 0 and are taken first, since uses start at 1.
        window = std::ranges::min_element(windows_, {}, &Window::lastUse);
        window->start = position_;
        window->bytes.resize(kWindowSize);
        // Cut to what came, so a failed read leaves an empty window and not stale bytes.
        window->bytes.resize(ReadFileAt(file_.Get(), position_, window->bytes));
    }
    window->lastUse = ++uses_;
    return *window;
}

void ArchiveFile::Seek(std::uint64_t offset, int origin) {
    position_ = offset + (origin == ZLIB_FILEFUNC_SEEK_CUR ? position_ : origin == ZLIB_FILEFUNC_SEEK_END ? size_ : 0);
}

}  // namespace orbelis::host
