// A failure's own words, beside its HRESULT: what a filter wants the user to read when it asks the pipeline to end the
// job. They travel as the thread's COM error object, which the pipeline's manager reads on the same thread, in the
// call by which the filter reports the failure. The words are kept with their result, so that words left behind by a
// failure that was handled never describe another.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace orbelis {

/// Replaces what the thread had. Nothing is kept when there is no memory for it.
void SetErrorDescription(HRESULT result, std::wstring_view text) noexcept;

/// The thread's words for this result; empty when there are none. The thread has none afterwards.
std::wstring TakeErrorDescription(HRESULT result);

/// Sets the words and throws the result as CXDException.
[[noreturn]] void ThrowDescribed(HRESULT result, std::wstring_view text);

}  // namespace orbelis
