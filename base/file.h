// Whole files and their paths. A failure leaves its cause in the thread's last error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace orbelis {

inline constexpr std::size_t kDefaultFileLimit = 64 << 20;

/// A file of more than `limit` bytes fails with ERROR_FILE_TOO_LARGE. Other readers are not locked out.
std::optional<Bytes> ReadWholeFile(const std::wstring& path, std::size_t limit = kDefaultFileLimit);

/// Writes beside `path` and renames, so that a failure leaves the old file, or none.
[[nodiscard]] bool ReplaceWholeFile(const std::wstring& path, ByteView content);

bool FileExists(const std::wstring& path);

/// What follows the last separator of either kind.
std::wstring_view FileNameOf(std::wstring_view path);

/// What precedes the last separator; empty when there is none.
std::wstring_view DirectoryOf(std::wstring_view path);

std::wstring JoinPath(std::wstring_view directory, std::wstring_view name);

}  // namespace orbelis
