// A failure's own words, beside its HRESULT: what a filter wants the user to read when it asks the pipeline to end the
// job. They travel as the thread's COM error object, which the pipeline's manager reads on the same thread, in the
// call by which the filter reports the failure.
#pragma once

#include <string>
#include <string_view>

namespace orbelis {

/// Replaces what the thread had. Nothing is kept when there is no memory for it.
void SetErrorDescription(std::wstring_view text) noexcept;

/// Empty when there is none; the thread then has none either.
std::wstring TakeErrorDescription();

}  // namespace orbelis
