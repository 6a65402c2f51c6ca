// The identifier under which the device knows a job: 26 hexadecimal digits, from the address of a network adapter and
// the time.
#pragma once

#include <optional>
#include <string>

namespace orbelis::plugin {

/// Nothing on a system without NetBIOS.
std::optional<std::string> MakeJobIdentifier();

}  // namespace orbelis::plugin
