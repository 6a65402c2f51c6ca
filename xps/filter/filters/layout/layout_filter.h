// Puts the pages of a job on their sheets: scaled to the output paper, N-up, as a poster or as a booklet, with covers
// and with room for binding. A job whose tickets do not describe its paper passes unchanged.
//
// This class reads the tickets of each part as it arrives (settings/), and hands the pages to one of two flows. Those
// work out where everything goes (plan/), and have it written (composers/).
#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "xps/filter/filters/layout/booklet_flow.h"
#include "xps/filter/filters/layout/sheet_flow.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CLayoutFilter final : public CXpsFilter {
public:
    CLayoutFilter() : CXpsFilter(L"Layout") {}

private:
    struct SourceDocument {
        ComPtr<IFixedDocument> part;
        SharedSettings settings;
    };
    // An unknown option leaves a setting as it was, so the same ticket can read differently after another one.
    struct Reading {
        CFilterTicket ticket;
        SharedSettings before;
        SharedSettings result;
    };

    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedDocument(IFixedDocument& document) override;
    void OnFixedPage(IFixedPage& page) override;
    void OnEndOfParts() override;

    bool HasLayoutFeatures(TicketScope scope);
    SharedSettings ReadSettings(TicketScope scope);
    void RequireSequence() const;
    void ReleaseParts(size_t lookAhead);

    JobSettings job_;
    RecentList<Reading> readings_;
    SharedSettings lastRead_ = std::make_shared<LayoutSettings>();

    // The sequence starts one of the two.
    std::optional<BookletFlow> booklet_;
    std::optional<SheetFlow> sheets_;
    bool hasDocument_ = false;

    std::deque<std::variant<SourceDocument, SourcePage>> waiting_;
    size_t waitingPages_ = 0;
    SharedSettings latestPage_;
};

}  // namespace orbelis::xps
