// What printing a file costs, for the benchmarks of the filters. A job that is not printed throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/bench/benchmark.h"
#include "tests/support/files.h"
#include "tests/support/xps/test_job.h"

namespace orbelis::bench {

/// A job in a temporary file.
class JobFile {
public:
    explicit JobFile(const test::TestJob& job) { WriteJob(job, path); }

private:
    test::TemporaryFolder folder_;

public:
    const std::wstring path = folder_ / L"job.xps";
};

/// Letters as for `./dev print --filters`; all eleven without any.
using FilterLetters = std::optional<std::wstring>;

/// From loading the filters to the finished file, without the pipeline's own check of the markup.
double PrintMilliseconds(const std::wstring& input, const FilterLetters& filters, int runs = 3);

/// What the filters add to printing the file with none. The two take turns, so that what else the machine does falls
/// on both alike.
double AddedByFilters(const std::wstring& input, const FilterLetters& filters, int runs = 3);

/// Two whole jobs printed in turns, the same number of times each, so that what else the machine does falls on both
/// alike: `row`, which names the work and what it is set against, with the least of their times and the range of one
/// round's ratio. Its reference says how it was measured.
Row PrintsInRounds(Row row, const std::wstring& input, const std::wstring& reference, const FilterLetters& filters);

/// What the filters add to two jobs, in turns, the same number of times each, each time as AddedByFilters measures
/// it: `row` as PrintsInRounds fills it, of what they add.
Row AddedInRounds(Row row, const std::wstring& input, const std::wstring& reference, const FilterLetters& filters);

/// The peak working set of the host program, run as a process of its own.
double PrintPeakMegabytes(const std::wstring& input, const FilterLetters& filters);

/// A SAX pass over markup that does nothing with what it reads: the floor of whatever reads markup. Needs an
/// XmlReaderPool.
void BareSaxPass(std::string_view markup);

/// The floor for a filter that reads the pages of the job's first document.
double SaxPassMilliseconds(const test::TestJob& job);

/// The job as PDF, beside it, for a peer to work on.
std::wstring JobAsPdf(const JobFile& job);

/// A Linux program, from its start to its end, with its output thrown away.
double PeerMilliseconds(const std::vector<std::string>& command);

}  // namespace orbelis::bench
