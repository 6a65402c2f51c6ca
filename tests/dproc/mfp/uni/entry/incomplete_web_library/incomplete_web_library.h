// What the incomplete web-interface library tells the test that loads it.
#pragma once

namespace orbelis::test {

/// Set in the process environment as the library is attached: "1" when the loader found the common controls of
/// version 6 for it, which the manifest of the library that loads it asks for, else "0".
inline constexpr wchar_t kCommonControlsVariable[] = L"INCOMPLETE_WEB_LIBRARY_COMMON_CONTROLS";

}  // namespace orbelis::test
