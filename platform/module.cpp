/*
 * Finds the paths of modules and system files, and loads system libraries by such a full path.
 */
#include "platform/module.h"

#include "base/file.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace orbelis {

HMODULE ThisModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ModulePath(HMODULE module) {
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(module, path.data(), path.size());
        // A truncated path fills the buffer, so a length equal to its size means another try, with
        // 260 doubled to 520. On failure the length is 0 and the path empty.
        if (length < path.size()) return path.substr(0, length);
    }
}

std::wstring PathBesideThisModule(std::wstring_view fileName) {
    return JoinPath(DirectoryOf(ModulePath(ThisModule())), fileName);
}

std::wstring SystemFilePath(std::wstring_view fileName) {
    wchar_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    // A buffer that is too small yields the size needed, not 0, so both cases are tested.
    if (length == 0 || length >= MAX_PATH) return {};
    return JoinPath(directory, fileName);
}

UniqueModule LoadSystemLibrary(std::wstring_view fileName) {
    const std::wstring path = SystemFilePath(fileName);
    return UniqueModule(path.empty() ? nullptr : LoadLibraryW(path.c_str()));
}

}  // namespace orbelis
