/*
 * Answers look-ups of sibling exports from a table of doubles first, then from a real library,
 * which is the built one if LookInBuiltLibrary was called for it.
 */
#include "tests/support/siblings/sibling_doubles.h"

#include <set>

#include "tests/support/files.h"

namespace orbelis {
namespace {

// Asked for while the programs' own globals are made, so made on first use.
std::set<Sibling>& BuiltLibraries() {
    static std::set<Sibling> libraries;
    return libraries;
}

HMODULE LoadBuiltLibrary(Sibling library) {
    // Indexed by the value of Sibling, so the names must stand in the order of its enumerators.
    static constexpr const wchar_t* kFileNames[] = {L"VELDRW_U.dll", L"VELDRW_D.dll", L"VELDRW_G.dll", L"VELDRW_N.dll"};
    static std::map<Sibling, HMODULE> loaded;
    // Only a new entry is loaded. A failed load leaves a null handle in the map and is not tried
    // again.
    auto [module, added] = loaded.try_emplace(library);
    if (added) module->second = LoadLibraryW(test::DistPath(kFileNames[static_cast<size_t>(library)]).c_str());
    return module->second;
}

}  // namespace

void* FindSiblingExport(Sibling library, const char* name) {
    const test::ExportDoubles& doubles = test::SiblingDoubles();
    // Being in the table decides, not the pointer: a null double is returned as null and does not
    // fall through to the library.
    if (const auto found = doubles.find(name); found != doubles.end()) return found->second;
    const HMODULE module = BuiltLibraries().contains(library) ? LoadBuiltLibrary(library) : LoadSibling(library);
    return FindExport<void>(module, name);
}

test::ExportDoubles& test::SiblingDoubles() {
    static ExportDoubles doubles;
    return doubles;
}

void test::LookInBuiltLibrary(Sibling library) {
    BuiltLibraries().insert(library);
}

}  // namespace orbelis
