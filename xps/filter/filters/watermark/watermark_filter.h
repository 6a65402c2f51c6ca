// Draws a text watermark over the pages whose tickets ask for one. A watermark that cannot be made is left out, and the
// page is printed without it.
#pragma once

#include <list>

#include "xps/filter/filters/watermark/watermark_drawing.h"
#include "xps/filter/framework/pipeline/xps_filter.h"
#include "xps/filter/framework/ticket/ticket_memo.h"

namespace orbelis::xps {

class CWatermarkFilter final : public CXpsFilter {
public:
    CWatermarkFilter() : CXpsFilter(L"Watermark") {}

private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedDocument(IFixedDocument& document) override;
    void OnFixedPage(IFixedPage& page) override;

    /// Empty for a page that gets no watermark.
    std::string_view PrepareCanvas(IFixedPage& page, bool isFirstPage);
    /// Null for a watermark that is off or cannot be made, so that the pages of that ticket print without it. Only
    /// a failure that would fail the pages too is thrown.
    const CWatermarkDrawing* CreateDrawing(const CFilterTicket& ticket);
    const CWatermarkDrawing* FindOrMakeDrawing(const CFilterTicket& ticket);

    Resolution resolution_ = Resolution::Dpi600;
    bool isFirstPage_ = false;
    int looks_ = 0;
    CTextItemMap texts_;
    std::list<CWatermarkDrawing> drawings_;
    TicketMemo<const CWatermarkDrawing*> drawingOf_;
};

}  // namespace orbelis::xps
