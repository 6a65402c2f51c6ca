/*
 * Writes a test job to a temporary folder, or takes a file that is already there, and prints it
 * while the object is constructed. The constructors end in Run, which records the result and the
 * parts read, checks for leaks and opens a printed output. The accessors only show what Run left
 * behind.
 */
#include "tests/support/xps/print_run.h"

#include <stdexcept>

#include "base/format.h"

namespace orbelis::test {

std::vector<host::Filter> BuiltFilters(std::optional<std::wstring_view> letters) {
    return host::LoadFilters(DistPath(L""), letters);
}

PrintRun::PrintRun(const TestJob& job, std::wstring_view letters, host::JobRequest request) {
    WriteJob(job, inputPath_);
    host::Pipeline pipeline(BuiltFilters(letters));
    Run(pipeline, std::move(request));
}

PrintRun::PrintRun(const TestJob& job, host::Pipeline& pipeline, host::JobRequest request) {
    WriteJob(job, inputPath_);
    Run(pipeline, std::move(request));
}

PrintRun::PrintRun(std::wstring_view letters, host::JobRequest request) : inputPath_(request.input) {
    host::Pipeline pipeline(BuiltFilters(letters));
    Run(pipeline, std::move(request));
}

void PrintRun::Run(host::Pipeline& pipeline, host::JobRequest request) {
    request.input = inputPath_;
    request.output = outputPath_;
    // Records GetStream before it asks the caller's observer, so a part counts as read even when
    // that observer fails the call.
    request.observer = [this, observer = std::move(request.observer)](PipelineCall call, std::string_view part) {
        if (call == PipelineCall::GetStream) partsRead_.emplace(part);
        return observer ? observer(call, part) : S_OK;
    };
    result_ = pipeline.Run(request);
    // Leaks are checked before the outcome, so failed and aborted jobs must release their objects
    // too.
    if (result_.leakedObjects > 0)
        throw std::runtime_error(Format("%d objects of the pipeline leaked", result_.leakedObjects));
    if (!result_.leakingFilters.empty())
        throw std::runtime_error(result_.leakingFilters[0] + " leaked objects of its own");
    if (result_.outcome != JobOutcome::Printed) return;
    const auto dangling = output_.emplace(outputPath_).DanglingReferences();
    if (!dangling.empty()) throw std::runtime_error(dangling[0]);
}

const std::wstring& PrintRun::OutputPath() const {
    Output();
    return outputPath_;
}

const XpsFile& PrintRun::Output() const {
    if (!output_) throw std::runtime_error("the job was not printed: " + result_.message);
    return *output_;
}

void PrintTo(const PrintRun& run, std::ostream* out) {
    constexpr const char* kOutcomes[] = {"printed", "ended by a filter", "failed"};
    *out << "a job that was " << kOutcomes[static_cast<int>(run.Outcome())];
    if (!run.Result().message.empty()) *out << ": " << run.Result().message;
}

// The && lowers n only at calls of the kind sought: with n = 2 and GetStream, the second GetStream
// fails, and n then falls below zero, so later calls pass.
host::CallObserver FailCall(int n, std::optional<PipelineCall> kind, HRESULT failure) {
    return [=](PipelineCall call, std::string_view) mutable {
        return call == kind.value_or(call) && --n == 0 ? failure : S_OK;
    };
}

}  // namespace orbelis::test
