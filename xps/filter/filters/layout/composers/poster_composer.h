// One page, enlarged over several sheets, which go out row by row.
// The composer's own placement starts unmoved, and is what happens to every sheet after its piece has been cut out.
#pragma once

#include "xps/filter/filters/layout/composers/page_composer.h"

namespace orbelis::xps {

class CPosterComposer final : public CPaperSizeComposer {
public:
    /// `onOneSheet` is where the page would be without the poster.
    CPosterComposer(const PagePlacement& onOneSheet, ComPtr<IFixedPage> page, const NupLayout& layout,
                    Resolution resolution)
        : CPaperSizeComposer(PagePlacement(onOneSheet.Frame()), std::move(page)),
          onOneSheet_(onOneSheet),
          layout_(layout),
          resolution_(resolution) {}

    void WritePage(PageSender& sender, const std::optional<CFilterTicket>& source,
                   const TicketChanges& changes) override;

private:
    void WriteCutLines(CMarkupWriter& out) const;

    PagePlacement onOneSheet_;
    NupLayout layout_;
    Resolution resolution_;
};

}  // namespace orbelis::xps
