// The base of every filter: the part loop, and the hooks through which it hands the job to the filter.
//
// Parts arrive in the order XPS document, sequence, then each document followed by its pages. A hook that is overridden
// must send its part on, keep a reference to send it later, or mean to drop it. A hook fails by throwing CXDException,
// which ends the job; kJobCancelled ends it on purpose. The hooks run on the pipeline's thread, in a single-threaded
// apartment that ends with StartOperation: a filter must not keep MSXML objects in its members.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xps/filter/framework/pipeline/part_factory.h"
#include "xps/filter/framework/pipeline/pipeline_filter.h"
#include "xps/filter/framework/pipeline/resource_cache.h"

namespace orbelis::xps {

inline constexpr HRESULT kJobCancelled = static_cast<HRESULT>(0x8007003F);  // ERROR_PRINT_CANCELLED

class CXpsFilter : public CPipelineFilter {
public:
    HRESULT STDMETHODCALLTYPE StartOperation() final;

protected:
    /// The word goes into the names of the parts that the filter makes.
    explicit CXpsFilter(std::wstring_view filterWord = {}) : filterWord_(filterWord) {}

    virtual void OnXpsDocument(IXpsDocument& document) { Send(document); }
    /// These two load their ticket scope, then send the part.
    virtual void OnFixedDocumentSequence(IFixedDocumentSequence& sequence);
    virtual void OnFixedDocument(IFixedDocument& document);
    /// Reads neither the page nor its ticket.
    virtual void OnFixedPage(IFixedPage& page) { Send(page); }
    /// After the last part, and after a shutdown; not after a failure.
    virtual void OnEndOfParts() {}
    /// In place of the rest of the hooks, once one has failed or cancelled the job.
    virtual void OnJobEndedEarly(HRESULT) {}

    /// Dispatches every part in turn. A filter that must see the job in another way builds its own loop from the next
    /// two.
    virtual void RunPartLoop();
    /// Null after the last part, and once the pipeline has shut the filter down.
    ComPtr<IUnknown> NextPart();
    /// To its hook; a part of any other kind is sent on.
    void Dispatch(IUnknown& part);

    void Send(IXpsDocument& document);
    void Send(IFixedDocumentSequence& sequence);
    void Send(IFixedDocument& document);
    void Send(IFixedPage& page);
    /// Empties `list` first, whatever follows; then sends the page. A null page throws E_POINTER.
    void SendPageAndClearList(IFixedPage* page, std::vector<std::wstring>& list);

    /// For the hooks: there is no writer before StartOperation.
    const CPartFactory& Parts() const { return parts_.value(); }
    CResourceCache& Resources() { return resources_.value(); }

    /// Gives a page, document or sequence a new PrintTicket part that holds `ticket`.
    template <class Owner>
    void SetPartPrintTicket(Owner& owner, const CFilterTicketDom& ticket) {
        Parts().AttachNewPrintTicket(owner, ticket);
    }

private:
    bool ConnectReaderWriter();
    HRESULT FilterJob();
    HRESULT HandleFailure(HRESULT failure);
    HRESULT AbortJob(HRESULT failure);
    void DrainParts();

    struct SpooledJob {
        std::optional<HANDLE> user;
        HANDLE printer;
        DWORD id;
    };
    /// Throws the failure of a property that cannot be read.
    SpooledJob FindSpooledJob() const;
    static bool DeleteJob(const SpooledJob& job);

    std::wstring filterWord_;
    ComPtr<IXpsDocumentProvider> reader_;
    ComPtr<IXpsDocumentConsumer> writer_;
    std::optional<CPartFactory> parts_;
    std::optional<CResourceCache> resources_;
};

}  // namespace orbelis::xps
