/*
 * Streams parts into a draft file, then appends the zip directory and renames the draft to the
 * real path. Add writes a part's local header and bytes through Write and puts the matching
 * directory record aside in directory_; Commit writes that directory with its end records, flushes
 * and renames. The next byte's offset in the archive is flushed_ plus the buffer's size, and the
 * recorded offsets rest on that sum. Commit comes once, after the last Add; without it the
 * destructor deletes the draft.
 */
#include "host/package/zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "base/encoding.h"
#include "base/format.h"
#include "host/package/archive_file.h"
#include "host/package/package_error.h"
#include "host/package/zip_format.h"

namespace orbelis::host {
namespace {

constexpr std::size_t kWriteWindow = 256 << 10;

using zip::k32BitsFull;
using zip::kDirectoryHeader;
using zip::kLocalHeader;

constexpr std::uint32_t kEndOfDirectory = 0x06054B50;
constexpr std::uint32_t kZip64EndOfDirectory = 0x06064B50;
constexpr std::uint32_t kZip64Locator = 0x07064B50;
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kPlainVersion = 20;
constexpr std::uint16_t kZip64Version = 45;
constexpr std::uint16_t kUtf8Names = 0x0800;
// The earliest date that a zip archive can hold, for every entry: equal jobs give equal files.
constexpr std::uint16_t kEarliestDate = (1 << 5) | 1;

constexpr std::uint16_t k16BitsFull = std::numeric_limits<std::uint16_t>::max();

// Lowest byte first, in the width of the argument's type: 45 as a uint16_t gives 2D 00, as a
// uint32_t 2D 00 00 00. A changed type at a call therefore shifts the rest of the record.
template <class Number>
void Put(std::string& out, Number value) {
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte) out += static_cast<char>(value >> (8 * byte) & 0xFF);
}

bool IsAscii(std::string_view text) {
    // Where char is signed, a byte such as 0xC3 would be negative without the cast and pass for
    // ASCII.
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Marked for deletion, so that the draft goes with the last handle, whoever closes it.
bool SetDeleteOnClose(HANDLE file, bool deleted) {
    FILE_DISPOSITION_INFO disposition{.DeleteFile = deleted};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

ZipWriter::ZipWriter(std::wstring path)
    : path_(std::move(path)), draftPath_(Format(L"%s.%x-%x.tmp", path_, GetCurrentThreadId(), GetTickCount())) {
    file_ = UniqueHandle(CreateFileW(draftPath_.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, 0, nullptr));
    if (!file_) ThrowFileError(path_);
    if (!SetDeleteOnClose(file_.Get(), true)) {
        // The destructor does not run when a constructor throws, so the draft is removed here. The
        // error is put back because the clean-up may change it.
        const DWORD error = GetLastError();
        file_.Reset();
        DeleteFileW(draftPath_.c_str());
        SetLastError(error);
        ThrowFileError(path_);
    }
}

ZipWriter::~ZipWriter() {
    if (!file_) return;
    file_.Reset();
    DeleteFileW(draftPath_.c_str());  // where the system kept it after all
}

void ZipWriter::Add(std::string_view name, const PackedBytes& content) {
    const std::string_view entryName = name.substr(1);
    // Checked before anything is written, so a refused part leaves the archive as it was. A size
    // equal to k32BitsFull is refused too, as zip64 gives that value a meaning of its own.
    if (entryName.size() > k16BitsFull || content.data.size() >= k32BitsFull)
        throw PackageError(ToUtf8(path_), std::string(name) + ": too large for an archive");
    const std::uint64_t offset = flushed_ + buffer_.size();
    const std::uint16_t flags = IsAscii(entryName) ? 0 : kUtf8Names;
    const std::uint16_t method = content.deflated ? Z_DEFLATED : 0;

    // What the local header and the directory's record both give, from the flags to the name's length.
    std::string described;
    Put(described, flags);
    Put(described, method);
    Put(described, std::uint16_t{0});
    Put(described, kEarliestDate);
    Put(described, content.checksum);
    Put(described, static_cast<std::uint32_t>(content.data.size()));
    Put(described, content.size);
    Put(described, static_cast<std::uint16_t>(entryName.size()));

    std::string header;
    Put(header, kLocalHeader);
    Put(header, kPlainVersion);
    header += described;
    Put(header, std::uint16_t{0});
    header += entryName;
    Write(header);
    Write(content.data);

    // A far offset moves to a zip64 extra field, and k32BitsFull takes its place in the record.
    // The extra's 12 bytes are 2 for the id, 2 for the length and 8 for the offset, and it must
    // follow the name.
    const bool farOffset = offset >= k32BitsFull;
    Put(directory_, kDirectoryHeader);
    Put(directory_, farOffset ? kZip64Version : kPlainVersion);  // made by MS-DOS, that is, without file modes
    Put(directory_, farOffset ? kZip64Version : kPlainVersion);
    directory_ += described;
    Put(directory_, static_cast<std::uint16_t>(farOffset ? 12 : 0));
    Put(directory_, std::uint16_t{0});  // comment
    Put(directory_, std::uint16_t{0});  // disk
    Put(directory_, std::uint16_t{0});  // internal attributes
    Put(directory_, std::uint32_t{0});  // external attributes
    Put(directory_, farOffset ? k32BitsFull : static_cast<std::uint32_t>(offset));
    directory_ += entryName;
    if (farOffset) {
        Put(directory_, kZip64Extra);
        Put(directory_, std::uint16_t{8});
        Put(directory_, offset);
    }
    ++entries_;
}

void ZipWriter::Commit() {
    WriteEnd();
    Flush();
    // Must come before the handle is closed, which would otherwise delete the draft. If a step up
    // to here throws, the destructor cleans up.
    if (!SetDeleteOnClose(file_.Get(), false)) ThrowFileError(path_);
    file_.Reset();
    if (!MoveFileExW(draftPath_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // With file_ already empty the destructor does nothing, so a draft that could not be
        // renamed is deleted here.
        const DWORD error = GetLastError();
        DeleteFileW(draftPath_.c_str());
        SetLastError(error);
        ThrowFileError(path_);
    }
}

void ZipWriter::WriteEnd() {
    const std::uint64_t directoryOffset = flushed_ + buffer_.size();
    const std::uint64_t directorySize = directory_.size();
    Write(std::exchange(directory_, {}));

    // The full value in a plain field sends the reader to the zip64 record, so 65,534 is the
    // highest count that the plain record can state itself.
    const bool needsZip64 = entries_ >= k16BitsFull || directoryOffset >= k32BitsFull || directorySize >= k32BitsFull;
    std::string end;
    if (needsZip64) {
        // Nothing of the end records is written yet, so their first byte will land here; the
        // locator repeats this offset.
        const std::uint64_t recordOffset = flushed_ + buffer_.size();
        Put(end, kZip64EndOfDirectory);
        // Two versions of 2 bytes, two disks of 4 and four numbers of 8: 4 + 8 + 32.
        Put(end, std::uint64_t{44});  // what follows this field
        Put(end, kZip64Version);
        Put(end, kZip64Version);
        Put(end, std::uint32_t{0});  // this disk
        Put(end, std::uint32_t{0});  // the directory's disk
        Put(end, entries_);
        Put(end, entries_);
        Put(end, directorySize);
        Put(end, directoryOffset);
        Put(end, kZip64Locator);
        Put(end, std::uint32_t{0});
        Put(end, recordOffset);
        Put(end, std::uint32_t{1});  // disks
    }
    const auto count = needsZip64 ? k16BitsFull : static_cast<std::uint16_t>(entries_);
    Put(end, kEndOfDirectory);
    Put(end, std::uint16_t{0});
    Put(end, std::uint16_t{0});
    Put(end, count);
    Put(end, count);
    Put(end, needsZip64 ? k32BitsFull : static_cast<std::uint32_t>(directorySize));
    Put(end, needsZip64 ? k32BitsFull : static_cast<std::uint32_t>(directoryOffset));
    Put(end, std::uint16_t{0});  // comment
    Write(end);
}

void ZipWriter::Write(std::string_view bytes) {
    // Flushing first keeps the bytes in order. With 200 KiB buffered, a piece of 100 KiB sends
    // those 200 KiB out and starts a new buffer. A piece as large as the window finds the buffer
    // empty by now and goes straight to the file.
    if (buffer_.size() + bytes.size() > kWriteWindow) Flush();
    if (bytes.size() < kWriteWindow) {
        buffer_ += bytes;
        return;
    }
    if (!WriteFileAt(file_.Get(), flushed_, bytes)) ThrowFileError(path_);
    flushed_ += bytes.size();
}

void ZipWriter::Flush() {
    if (buffer_.empty()) return;
    if (!WriteFileAt(file_.Get(), flushed_, buffer_)) ThrowFileError(path_);
    flushed_ += buffer_.size();
    buffer_.clear();
}

}  // namespace orbelis::host
