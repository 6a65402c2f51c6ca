// How one library of the driver reaches another. None imports a sibling: each is loaded from the caller's own directory
// when it is first needed and then stays, because unloading it would throw its built models away.
//
//   if (const auto check = SIBLING_EXPORT(Sibling::Ui, CheckFormFile)) check(printer, &settings, &devOption);
//
// The exports are declared in the headers beside this one, which the library that defines them includes too. A caller
// must expect any library and any name to be absent.
#pragma once

#include <windows.h>

#include "platform/module.h"

namespace orbelis {

enum class Sibling {
    Ui,        ///< VELDRW_U
    Device,    ///< VELDRW_D
    Render,    ///< VELDRW_G
    Notifier,  ///< VELDRW_N, which is not part of the package
};

/// Null when the library does not load; the next call tries again.
HMODULE LoadSibling(Sibling library);

/// Null when the library or the name is absent. Alone in its source file, so that a test can link doubles in its place.
void* FindSiblingExport(Sibling library, const char* name);

}  // namespace orbelis

/// A pointer to the export, of the type that its declaration has, or null.
#define SIBLING_EXPORT(library, name) reinterpret_cast<decltype(&::name)>(::orbelis::FindSiblingExport(library, #name))
