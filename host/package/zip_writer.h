// Writes a zip archive beside its path and renames it at Commit, so that a failure leaves the old file, or none. Until
// then the draft is marked for deletion, so that it goes however the program ends: by a signal too.
//
// An archive of 65,535 entries or more, or one whose directory lies past 4 GiB, gets the zip64 records; the parts
// themselves are smaller than 4 GiB.
// Failures throw PackageError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/owner.h"
#include "host/package/packed_bytes.h"

namespace orbelis::host {

class ZipWriter {
public:
    explicit ZipWriter(std::wstring path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    /// `name` is a part name, with its leading "/".
    void Add(std::string_view name, const PackedBytes& content);
    void Commit();

private:
    void Write(std::string_view bytes);
    void Flush();
    void WriteEnd();

    std::wstring path_;
    std::wstring draftPath_;
    UniqueHandle file_;
    std::string buffer_;
    std::uint64_t flushed_ = 0;  // bytes of the file before the buffer
    std::string directory_;
    std::uint64_t entries_ = 0;
};

}  // namespace orbelis::host
