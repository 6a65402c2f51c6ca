#include "host/pipeline/pipeline.h"

#include <thread>

#include "base/encoding.h"
#include "host/package/package_writer.h"
#include "host/package/part_name.h"
#include "host/pipeline/filter_station.h"
#include "host/pipeline/job_reader.h"
#include "host/pipeline/job_writer.h"
#include "host/pipeline/part_fault.h"
#include "host/pipeline/property_bag.h"
#include "platform/module.h"
#include "platform/xml_reader.h"

namespace orbelis::host {
namespace {

// One line that names the filter, the part, what is wrong, and the result. What is wrong comes from the filter's own
// words or else from the part itself. Words that begin with a part's name say which part they are about, which need not
// be the one that the filter took last.
std::string DescribeShutdown(const std::string& filter, HRESULT reason, const std::wstring& words, const Part* part) {
    if (reason == kJobEndedByFilter) return filter + " ended the job; nothing is printed";
    const bool atPart = part && part->Name() != kPackageRoot && !words.starts_with(L'/');
    const std::string fault = !words.empty() ? ToUtf8(words) : part ? FaultOfPart(*part) : std::string();
    return filter + (atPart ? " at " + part->Name() : "") + ": " + (fault.empty() ? "" : fault + "; ") +
           DescribeResult(reason);
}

}  // namespace

JobResult Pipeline::Run(const JobRequest& request) {
    const ComApartment apartment;
    SharedContext job;
    std::optional<PackageWriter> output;
    Attempt([&] {
        job = std::make_shared<JobContext>(request, std::bind_front(&Pipeline::End, this));
        RunStages(job, request, output.emplace(request.output));
    });

    std::vector<std::string> leakingFilters = ReleaseFilters();
    const long leakedObjects = job ? job.use_count() - 1 : 0;
    job.reset();  // closes the input, which the output may replace
    if (!HasEnded()) Attempt([&] { output->Commit(); });

    const std::scoped_lock lock(endLock_);
    JobResult result = earlyEnd_.value_or(JobResult{});
    result.leakedObjects = leakedObjects;
    result.leakingFilters = std::move(leakingFilters);
    return result;
}

void Pipeline::RunStages(const SharedContext& job, const JobRequest& request, PackageWriter& output) {
    const auto properties = filters_.empty() ? nullptr : MakePropertyBag(job, request);
    const auto readInput = [&] {
        const ComApartment apartment;
        const XmlReaderPool readers;
        ReadJob(job, request.ticket, queues_.front());
        queues_.front().Close();
    };

    std::vector<std::jthread> threads;
    Attempt([&] {
        threads.emplace_back([&] { Attempt(readInput); });
        for (std::size_t i = 0; i < filters_.size(); ++i) {
            const Filter& filter = filters_[i];
            const auto station = MakeObject<FilterStation>(
                job, queues_[i], queues_[i + 1], [&](HRESULT reason, const std::wstring& words, const Part* part) {
                    End(reason, DescribeShutdown(filter.name, reason, words, part));
                });
            if (!station->Initialize(*filter.object.Get(), *properties.Get())) return;
            threads.emplace_back([&, station] { station->Run(*filter.object.Get()); });
        }
        const XmlReaderPool readers;
        WriteJob(job->input, queues_.back(), output, request.checkMarkup, !filters_.empty());
    });
    if (!HasEnded()) return;
    for (const Filter& filter : filters_) filter.object->ShutdownOperation();
}

std::vector<std::string> Pipeline::ReleaseFilters() {
    for (Filter& filter : filters_) filter.object.Reset();
    std::vector<std::string> leaking;
    for (Filter& filter : filters_) {
        const auto canUnload = FindExport<decltype(DllCanUnloadNow)>(filter.library.Get(), "DllCanUnloadNow");
        if (!canUnload || canUnload() == S_OK) continue;
        leaking.push_back(filter.name);
        static_cast<void>(filter.library.Detach());
    }
    return leaking;
}

void Pipeline::Abort() {
    End(E_ABORT, "the job was aborted");
}

void Pipeline::Attempt(const std::function<void()>& step) noexcept {
    try {
        step();
    } catch (const CXDException& exception) {
        End(exception.Result(), "the pipeline: " + DescribeResult(exception.Result()));
    } catch (const std::bad_alloc&) {
        End(E_OUTOFMEMORY, "out of memory");
    } catch (const std::exception& exception) {
        End(E_FAIL, exception.what());
    }
}

void Pipeline::End(HRESULT reason, std::string message) {
    const std::scoped_lock lock(endLock_);
    if (earlyEnd_) return;
    earlyEnd_ = {reason == kJobEndedByFilter ? JobOutcome::EndedByFilter : JobOutcome::Failed, reason,
                 std::move(message)};
    for (PartQueue& queue : queues_) queue.Abort();
}

bool Pipeline::HasEnded() {
    const std::scoped_lock lock(endLock_);
    return earlyEnd_.has_value();
}

}  // namespace orbelis::host
