// A composer is something that is being placed: a page of the job, or a sheet that holds other composers. It holds
// references to pages and reads their markup only when it is written, once. Failures throw CXDException.
#pragma once

#include <optional>

#include "xps/filter/filters/layout/composers/page_sender.h"
#include "xps/filter/filters/layout/plan/page_placement.h"

namespace orbelis::xps {

class CPageComposer {
public:
    virtual ~CPageComposer() = default;

    PagePlacement& Placement() { return placement_; }
    const PagePlacement& Placement() const { return placement_; }
    Orientation GetOrientation() const { return placement_.Frame().orientation; }

    /// Sends it as a page of its own, with the ticket `source` and the changes. Unless overridden, that is a new part
    /// which holds the body.
    virtual void WritePage(PageSender& sender, const std::optional<CFilterTicket>& source,
                           const TicketChanges& changes);

    /// Its Canvas, for a page that is being written.
    virtual void WriteBody(CMarkupWriter& out) const = 0;
    /// Attaches all that the body draws with.
    virtual void CopyResourcesTo(IFixedPage& page) const = 0;

protected:
    explicit CPageComposer(const PagePlacement& placement) : placement_(placement) {}

private:
    PagePlacement placement_;
};

/// One page of the job.
class CPaperSizeComposer : public CPageComposer {
public:
    CPaperSizeComposer(const PagePlacement& placement, ComPtr<IFixedPage> page)
        : CPageComposer(placement), page_(std::move(page)) {}

    /// The part is rewritten in place, and keeps its name and its resources.
    void WritePage(PageSender& sender, const std::optional<CFilterTicket>& source,
                   const TicketChanges& changes) override;
    void WriteBody(CMarkupWriter& out) const override;
    void CopyResourcesTo(IFixedPage& page) const override;

protected:
    IFixedPage& Page() const { return *page_.Get(); }

private:
    ComPtr<IFixedPage> page_;
};

}  // namespace orbelis::xps
