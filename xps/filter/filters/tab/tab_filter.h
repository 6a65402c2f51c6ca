// Puts tab sheets into a job: new ones before or behind a page, or the page itself on tab paper. Each gets a ticket
// that asks for that paper and its tray. Booklets get none.
#pragma once

#include "xps/filter/filters/tab/tab_drawing.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CTabFilter final : public CXpsFilter {
public:
    CTabFilter() : CXpsFilter(L"Tab") {}

private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedPage(IFixedPage& page) override;

    int NextPosition(const TabTextSettings& tab);
    void MakeTabSheet(IFixedPage& sheet, const TabEntry& entry, int position, const CFilterTicket& pageTicket);

    std::optional<TabSettings> settings_;
    Resolution resolution_ = Resolution::Dpi600;
    CTextItemMap texts_;
    uint32_t pageNumber_ = 0;
    std::array<int, 2> lastPositions_{};  // of each group
};

}  // namespace orbelis::xps
