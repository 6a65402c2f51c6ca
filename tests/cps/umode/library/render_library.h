// The built VELDRW_G, as it is installed for the test printers.
#pragma once

#include "platform/module.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {

template <class Function>
Function* RenderExport(const char* name) {
    static const HMODULE library = LoadLibraryW(InstalledPath(L"VELDRW_G.dll").c_str());
    Function* const function = FindExport<Function>(library, name);
    if (!function) throw std::runtime_error(std::string("VELDRW_G lacks ") + name);
    return function;
}

}  // namespace orbelis::test

#define RENDER_EXPORT(name) ::orbelis::test::RenderExport<decltype(::name)>(#name)
