/*
 * Loads a file's version resource and walks its language and code page pairs, keeping the product
 * version text of the last pair that has one.
 */
#include "cpsui/normal/ticket/file_version.h"

#include <windows.h>

#include <span>

#include "base/bytes.h"
#include "base/format.h"

namespace orbelis {
namespace {

struct Translation {
    WORD language;
    WORD codePage;
};

}  // namespace

std::optional<std::wstring> GetProductVersion(const std::wstring& path) {
    Bytes resource(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (resource.empty() || !GetFileVersionInfoW(path.c_str(), 0, resource.size(), resource.data()))
        return std::nullopt;
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &value, &size)) return std::nullopt;

    std::wstring version;
    for (const auto& [language, codePage] : std::span(static_cast<Translation*>(value), size / sizeof(Translation))) {
        // The key takes both numbers as four hex digits: language 0x0409 with code page 0x04b0
        // gives 040904b0.
        const std::wstring key = Format(L"\\StringFileInfo\\%04x%04x\\ProductVersion", language, codePage);
        if (!VerQueryValueW(resource.data(), key.c_str(), &value, &size) || size == 0) continue;
        const std::wstring_view text(static_cast<const wchar_t*>(value), size);
        // The reported size counts the terminating null, so the text is cut at the first one.
        version = text.substr(0, text.find(L'\0'));
    }
    return version;
}

}  // namespace orbelis
