#include "host/pipeline/spool.h"

#include "host/package/archive_file.h"
#include "host/package/package_error.h"

namespace orbelis::host {
namespace {

constexpr std::size_t kMemoryBudget = 4 << 20;
constexpr std::wstring_view kSubject = L"the spool file";

UniqueHandle CreateSpoolFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH];
    if (!GetTempPathW(std::size(folder), folder) || !GetTempFileNameW(folder, L"xps", 0, path))
        ThrowFileError(kSubject);
    UniqueHandle file(CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file) ThrowFileError(path);
    return file;
}

}  // namespace

PartContent Spool::Keep(std::string bytes) {
    return inMemory_ + bytes.capacity() <= kMemoryBudget ? KeepInMemory(std::move(bytes)) : KeepInFile(bytes);
}

PartContent Spool::KeepInMemory(std::string bytes) {
    inMemory_ += bytes.capacity();
    const SharedBytes kept(new std::string(std::move(bytes)), [this](const std::string* released) {
        inMemory_ -= released->capacity();
        delete released;
    });
    return [kept] { return kept; };
}

PartContent Spool::KeepInFile(const std::string& bytes) {
    const std::scoped_lock lock(fileLock_);
    if (!file_) file_ = CreateSpoolFile();
    if (!WriteFileAt(file_.Get(), fileSize_, bytes)) ThrowFileError(kSubject);
    const std::uint64_t offset = std::exchange(fileSize_, fileSize_ + bytes.size());
    return [file = file_.Get(), offset, size = bytes.size()] {
        const auto read = std::make_shared<std::string>(size, '\0');
        if (ReadFileAt(file, offset, *read) != size) ThrowFileError(kSubject);
        return SharedBytes(read);
    };
}

}  // namespace orbelis::host
