// What the process holds open, for tests that look for leaks. Throws std::runtime_error when the system cannot say.
#pragma once

#include <cstddef>

namespace orbelis::test {

/// Handles of every kind: files, keys, events, threads, pipes. GetProcessHandleCount answers 0 under Wine.
std::size_t OpenHandleCount();

}  // namespace orbelis::test
