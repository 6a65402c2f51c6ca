// Sends a job through the built filters, and keeps the output for a look.
//
//   const PrintRun run(NumberedJob(4, ticket), L"B,A");
//   EXPECT_THAT(run.Text()[0].Texts(), ElementsAre("PAGE-1", "PAGE-2"));
//
// Whatever its outcome, a run throws std::runtime_error when it leaks an object, and so does one that prints with a
// reference that dangles. Asking a job that was not printed for its output throws with the job's message.
#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include "host/pipeline/pipeline.h"
#include "tests/support/files.h"
#include "tests/support/xps/rendering.h"
#include "tests/support/xps/test_job.h"
#include "tests/support/xps/xps_file.h"

namespace orbelis::test {

using host::JobOutcome;
using host::PipelineCall;

/// Letters as for `./dev print --filters`; all eleven without any.
std::vector<host::Filter> BuiltFilters(std::optional<std::wstring_view> letters = std::nullopt);

class PrintRun {
public:
    /// `request` needs no input and no output.
    PrintRun(const TestJob& job, std::wstring_view letters, host::JobRequest request = {});

    /// For filters of the test's own, and for an observer that aborts the pipeline.
    PrintRun(const TestJob& job, host::Pipeline& pipeline, host::JobRequest request = {});

    /// For a file that is there already, named in `request.input`.
    PrintRun(std::wstring_view letters, host::JobRequest request);

    const host::JobResult& Result() const { return result_; }
    JobOutcome Outcome() const { return result_.outcome; }

    /// The parts that a filter opened for reading, by name.
    const std::set<std::string>& PartsRead() const { return partsRead_; }

    const std::wstring& InputPath() const { return inputPath_; }
    const std::wstring& OutputPath() const;
    const XpsFile& Output() const;
    Picture Render(int page, int dpi = 96) const { return RenderPage(OutputPath(), page, dpi); }
    std::vector<PageText> Text() const { return ReadText(OutputPath()); }

private:
    void Run(host::Pipeline& pipeline, host::JobRequest request);

    TemporaryFolder folder_;
    std::wstring inputPath_ = folder_ / L"in.xps";
    std::wstring outputPath_ = folder_ / L"out.xps";
    host::JobResult result_;
    std::set<std::string> partsRead_;
    std::optional<XpsFile> output_;
};

/// Its outcome and message, for test failures.
void PrintTo(const PrintRun& run, std::ostream* out);

/// An observer that answers the n-th call (from 1), of one kind or of any, with `failure`.
host::CallObserver FailCall(int n, std::optional<PipelineCall> kind = std::nullopt, HRESULT failure = STG_E_MEDIUMFULL);

}  // namespace orbelis::test
