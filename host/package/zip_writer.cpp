#include "host/package/zip_writer.h"

#include <minizip/zip.h>

#include "base/encoding.h"
#include "base/format.h"
#include "host/package/archive_file.h"
#include "host/package/package_error.h"

namespace orbelis::host {

ZipWriter::ZipWriter(std::wstring path)
    : path_(std::move(path)), draftPath_(Format(L"%s.%x-%x.tmp", path_, GetCurrentThreadId(), GetTickCount())) {
    UniqueHandle file(CreateFileW(draftPath_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    if (!file) ThrowFileError(path_);
    file_ = std::make_unique<ArchiveFile>(std::move(file));
    zlib_filefunc64_def functions = file_->Functions();
    archive_ = zipOpen2_64(draftPath_.c_str(), APPEND_STATUS_CREATE, nullptr, &functions);
}

ZipWriter::~ZipWriter() {
    if (archive_) zipClose(archive_, nullptr);
    file_.reset();
    DeleteFileW(draftPath_.c_str());
}

void ZipWriter::Add(std::string_view name, const PackedBytes& content) {
    // minizip would let the count overflow, and readers would miss the rest.
    if (++entries_ >= UINT16_MAX) throw PackageError(ToUtf8(path_), "too many parts for one archive");
    // The earliest date that a zip archive can hold, for every entry: equal jobs give equal files.
    constexpr zip_fileinfo kInfo{.tmz_date = {.tm_mday = 1, .tm_year = 1980}};
    const std::string entryName(name.substr(1));
    if (zipOpenNewFileInZip2(archive_, entryName.c_str(), &kInfo, nullptr, 0, nullptr, 0, nullptr,
                             content.deflated ? Z_DEFLATED : 0, Z_DEFAULT_COMPRESSION, /*raw=*/1) != ZIP_OK ||
        zipWriteInFileInZip(archive_, content.data.data(), content.data.size()) != ZIP_OK ||
        zipCloseFileInZipRaw(archive_, content.size, content.checksum) != ZIP_OK) {
        ThrowFileError(path_);
    }
}

void ZipWriter::Commit() {
    if (zipClose(std::exchange(archive_, nullptr), nullptr) != ZIP_OK ||
        !MoveFileExW(draftPath_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ThrowFileError(path_);
    }
}

}  // namespace orbelis::host
