#include "host/pipeline/property_bag.h"

#include <map>

#include "base/file.h"
#include "base/format.h"
#include "base/unknown_base.h"
#include "base/xml_namespaces.h"
#include "host/pipeline/part_streams.h"
#include "host/queue/queued_job.h"

namespace orbelis::host {
namespace {

std::string EmptyTicket() {
    return Format(R"(<psf:PrintTicket xmlns:psf="%s" xmlns:psk="%s" xmlns:xsi="%s" xmlns:xsd="%s" version="1"/>)",
                  xmlns::kFramework, xmlns::kKeywords, xmlns::kSchemaInstance, xmlns::kSchema);
}

class UserTicket final : public CUnknownBase<IPrintReadStreamFactory> {
public:
    UserTicket(SharedContext job, std::string ticket)
        : job_(std::move(job)), ticket_(std::make_shared<const std::string>(std::move(ticket))) {}

    STDMETHODIMP GetStream(IPrintReadStream** stream) override {
        return job_->Serve([&] {
            job_->Observe(PipelineCall::GetStream, kName);
            return HandOut(MakeReadStream(job_, kName, ticket_), stream);
        });
    }

private:
    static constexpr char kName[] = "PerUserPrintTicket";

    SharedContext job_;
    SharedBytes ticket_;
};

class PropertyBag final : public CUnknownBase<IPrintPipelinePropertyBag> {
public:
    PropertyBag(SharedContext job, const JobRequest& request) : job_(std::move(job)) {
        const JobInSpooler spooled = request.spooled ? *request.spooled : QueueOwnJob(request);
        OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_IMPERSONATE, token_.Put());
        const auto userTicket = MakeObject<UserTicket>(job_, request.userTicket.value_or(EmptyTicket()));
        values_.try_emplace(L"PerUserPrintTicket", userTicket.Get());
        values_.try_emplace(L"PrinterName", request.printerName);
        values_.try_emplace(L"PrintJobId", static_cast<LONG>(spooled.id));
        values_.try_emplace(L"PrinterHandle", HandleToLong(spooled.printer));
        values_.try_emplace(L"UserSecurityToken", HandleToLong(token_.Get()));
    }

    STDMETHODIMP AddProperty(const wchar_t* name, const VARIANT* value) override {
        if (!name || !value) return E_POINTER;
        const std::scoped_lock lock(lock_);
        return GuardResult([&] { return VariantCopy(&values_[name], const_cast<VARIANT*>(value)); });
    }

    STDMETHODIMP GetProperty(const wchar_t* name, VARIANT* value) override {
        if (!name || !value) return E_POINTER;
        VariantInit(value);
        const std::scoped_lock lock(lock_);
        const auto found = values_.find(name);
        return found != values_.end() ? VariantCopy(value, &found->second) : kNotFound;
    }

    STDMETHODIMP_(BOOL) DeleteProperty(const wchar_t* name) override {
        const std::scoped_lock lock(lock_);
        return name && Guard(false, [&] { return values_.erase(name) > 0; });
    }

private:
    JobInSpooler QueueOwnJob(const JobRequest& request) {
        ownJob_.emplace(request.printerName, std::wstring(FileNameOf(request.input)));
        return {ownJob_->Printer(), ownJob_->Id()};
    }

    SharedContext job_;
    std::optional<QueuedJob> ownJob_;
    UniqueHandle token_;
    std::mutex lock_;
    std::map<std::wstring, Variant, std::less<>> values_;
};

}  // namespace

ComPtr<IPrintPipelinePropertyBag> MakePropertyBag(SharedContext job, const JobRequest& request) {
    return MakeObject<PropertyBag>(std::move(job), request);
}

}  // namespace orbelis::host
