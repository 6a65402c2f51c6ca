// The stand-in for the system's XPS print-filter pipeline: reads a package, feeds its parts through the filters, each
// on a thread of its own, and writes a package. It holds no logic of the driver.
//
//   const JobResult result = Pipeline(LoadFilters(folder, L"B,A")).Run({.input = in, .output = out});
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/pipeline/filter_loader.h"
#include "host/pipeline/job.h"
#include "host/pipeline/job_context.h"
#include "host/pipeline/part_queue.h"

namespace orbelis::host {

class PackageWriter;

class Pipeline {
public:
    explicit Pipeline(std::vector<Filter> filters) : filters_(std::move(filters)), queues_(filters_.size() + 1) {}

    /// Filters live for one job, so call it once. The first failure decides the result; none is thrown.
    JobResult Run(const JobRequest& request);

    /// Ends the job as deleting it from the queue would: it fails with E_ABORT, and every filter is shut down.
    /// Any thread may call it, and so may the job's observer.
    void Abort();

private:
    void RunStages(const SharedContext& job, const JobRequest& request, PackageWriter& output);
    std::vector<std::string> ReleaseFilters();

    /// Runs one step of the job, and ends the job with what it throws.
    void Attempt(const std::function<void()>& step) noexcept;
    void End(HRESULT reason, std::string message);
    bool HasEnded();

    std::vector<Filter> filters_;
    std::deque<PartQueue> queues_;  // before each filter, and after the last
    std::mutex endLock_;
    std::optional<JobResult> earlyEnd_;
};

}  // namespace orbelis::host
