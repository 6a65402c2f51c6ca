// What all objects of one job share. Each object that a filter can hold keeps a reference to it, so the count of those
// references is the count of live objects.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "base/com.h"
#include "base/guard.h"
#include "host/package/package_error.h"
#include "host/package/package_reader.h"
#include "host/pipeline/job.h"
#include "host/pipeline/spool.h"
#include "host/pipeline/ticket_bytes.h"

namespace orbelis::host {

class JobContext {
public:
    /// `reportFailure` ends the job; any thread may call it.
    JobContext(const JobRequest& request, std::function<void(HRESULT, std::string)> reportFailure)
        : input(request.input), observer_(request.observer), reportFailure_(std::move(reportFailure)) {}

    /// Carries out a filter's call. Damage to the input ends the job here, whatever the filter makes of the answer.
    template <class Body>
    HRESULT Serve(Body&& body) noexcept {
        return GuardResult([&]() -> HRESULT {
            try {
                return body();
            } catch (const PackageError& error) {
                reportFailure_(E_FAIL, error.what());
                return E_FAIL;
            }
        });
    }

    /// Throws the observer's failure.
    HRESULT Observe(PipelineCall call, std::string_view part) {
        if (!observer_) return S_OK;
        const std::scoped_lock lock(observerLock_);
        return ThrowIfFailed(observer_(call, part));
    }

    const PackageReader input;
    Spool spool;
    TicketBytes tickets;

private:
    CallObserver observer_;
    std::mutex observerLock_;
    std::function<void(HRESULT, std::string)> reportFailure_;
};

using SharedContext = std::shared_ptr<JobContext>;

/// Stores a new reference in a method's out-argument. A null `object` is answered with kNotFound.
template <class Interface, class Object>
HRESULT HandOut(const ComPtr<Object>& object, Interface** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return object ? object->QueryInterface(IID_PPV_ARGS(out)) : kNotFound;
}

}  // namespace orbelis::host
