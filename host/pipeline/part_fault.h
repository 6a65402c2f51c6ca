// What is wrong with a part at which a filter gave up, in words for the user: a filter answers with a result alone,
// which says what failed and not why. Only what any reader of a package would refuse is found: markup that cannot be
// read, and a ticket that is none.
#pragma once

#include <string>

#include "host/pipeline/part.h"

namespace orbelis::host {

/// Empty when nothing is found, or when the part cannot be read at all. Any thread may call it.
std::string FaultOfPart(const Part& part) noexcept;

}  // namespace orbelis::host
