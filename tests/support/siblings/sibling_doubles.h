// Doubles of the sibling libraries' exports, for a program that links a library that calls them. Name
// "sibling_doubles" under USES: its FindSiblingExport takes the place of the shipped one.
//
// A name that has a double is answered by it, and a null double is a procedure that the library lacks. Any other
// name is looked up as the shipped look-up does, in the library beside the program, or, for a library that the
// program has sent to the build's own (LookInBuiltLibrary), in the one that the build ships.
#pragma once

#include <map>
#include <string>

#include "common/exports/sibling.h"

namespace orbelis::test {

using ExportDoubles = std::map<std::string, void*, std::less<>>;

/// By name. A test clears what it set.
ExportDoubles& SiblingDoubles();

/// For the rest of the program.
void LookInBuiltLibrary(Sibling library);

}  // namespace orbelis::test
