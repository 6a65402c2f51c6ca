// Writes a zip archive beside its path and renames it at Commit, so that a failure leaves the old file, or none.
// Failures throw PackageError.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/package/packed_bytes.h"

namespace orbelis::host {

class ArchiveFile;

class ZipWriter {
public:
    explicit ZipWriter(std::wstring path);
    ~ZipWriter();

    /// `name` is a part name, with its leading "/".
    void Add(std::string_view name, const PackedBytes& content);
    void Commit();

private:
    std::wstring path_;
    std::wstring draftPath_;
    std::unique_ptr<ArchiveFile> file_;
    void* archive_ = nullptr;
    int entries_ = 0;
};

}  // namespace orbelis::host
