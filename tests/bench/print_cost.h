// What printing a file costs, for the benchmarks of the filters. A job that is not printed throws.
#pragma once

#include <optional>
#include <string>

namespace orbelis::bench {

/// Letters as for `./dev print --filters`; all eleven without any.
using FilterLetters = std::optional<std::wstring>;

/// From loading the filters to the finished file, without the pipeline's own check of the markup.
double PrintMilliseconds(const std::wstring& input, const FilterLetters& filters, int runs = 3);

/// The peak working set of the host program, run as a process of its own.
double PrintPeakMegabytes(const std::wstring& input, const FilterLetters& filters);

}  // namespace orbelis::bench
