#include "base/file.h"

#include "base/format.h"
#include "base/owner.h"

namespace orbelis {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";

bool WriteAll(HANDLE file, ByteView content) {
    DWORD written = 0;
    if (!WriteFile(file, content.data(), content.size(), &written, nullptr)) return false;
    if (written != content.size()) SetLastError(ERROR_WRITE_FAULT);
    return written == content.size();
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::wstring& path, std::size_t limit) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    if (size.QuadPart > limit) {
        SetLastError(ERROR_FILE_TOO_LARGE);
        return std::nullopt;
    }
    Bytes content(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.Get(), content.data(), content.size(), &read, nullptr)) return std::nullopt;
    content.resize(read);
    return content;
}

bool ReplaceWholeFile(const std::wstring& path, ByteView content) {
    const std::wstring draft = Format(L"%s.%x-%x.tmp", path, GetCurrentThreadId(), GetTickCount());
    UniqueHandle file(
        CreateFileW(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    const bool written = WriteAll(file.Get(), content);
    file.Reset();
    if (written && MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;

    const DWORD cause = GetLastError();
    DeleteFileW(draft.c_str());
    SetLastError(cause);
    return false;
}

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring_view FileNameOf(std::wstring_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == path.npos ? path : path.substr(separator + 1);
}

std::wstring_view DirectoryOf(std::wstring_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return path.substr(0, separator == path.npos ? 0 : separator);
}

std::wstring JoinPath(std::wstring_view directory, std::wstring_view name) {
    std::wstring path(directory);
    if (!path.empty() && kSeparators.find(path.back()) == kSeparators.npos) path += L'\\';
    return path.append(name);
}

}  // namespace orbelis
