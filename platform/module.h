// Loaded modules and their exports. Libraries are loaded by full path only, never through the search order, which the
// application that is printing controls.
#pragma once

#include <string>
#include <string_view>

#include "base/owner.h"

namespace orbelis {

/// The DLL or program that this code is linked into.
HMODULE ThisModule();

/// A null module means the program.
std::wstring ModulePath(HMODULE module);

/// The path of a file in the directory of `ThisModule`.
std::wstring PathBesideThisModule(std::wstring_view fileName);

/// The path of a file in the system directory; empty when that is unknown.
std::wstring SystemFilePath(std::wstring_view fileName);

UniqueModule LoadSystemLibrary(std::wstring_view fileName);

/// Null when the module is null or lacks the name. `Function` is a function type, such as `decltype(OpenPrinterW)`.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace orbelis
