/*
 * Turns Windows error codes into one-line UTF-8 text and throws them as a PackageError about a
 * file.
 */
#include "host/package/package_error.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"

namespace orbelis::host {

std::string DescribeResult(HRESULT result) {
    wchar_t text[256];
    // A wrapped Win32 error is looked up by its bare code: 0x80070005 becomes 5.
    const DWORD code = HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result) : result;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                       nullptr, code, 0, text, std::size(text), nullptr);
    std::wstring_view words = Trim(std::wstring_view(text, length));
    if (words.ends_with(L'.')) words.remove_suffix(1);
    return ToUtf8(Format(L"%s (0x%08X)", words.empty() ? L"failed" : words, result));
}

void ThrowFileError(std::wstring_view path) {
    // Taken before the path is converted, since another call could replace the thread's last
    // error.
    const HRESULT cause = LastErrorResult();
    throw PackageError(ToUtf8(path), DescribeResult(cause));
}

}  // namespace orbelis::host
