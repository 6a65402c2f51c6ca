// Makes a booklet of all pages of a job. Its first sheet needs the last page, so nothing is sent before the end; until
// then only references to the pages are held. Failures throw CXDException.
#pragma once

#include <memory>
#include <vector>

#include "xps/filter/filters/layout/composers/booklet_composer.h"
#include "xps/filter/filters/layout/plan/booklet_plan.h"
#include "xps/filter/filters/layout/source_page.h"

namespace orbelis::xps {

class BookletFlow {
public:
    BookletFlow(const JobSettings& job, const LayoutSettings& jobLayout, PageSender sender);

    /// A page without settings throws kNotFound: a booklet has no place for a page that is passed on as it is.
    void AddPage(SourcePage page);
    /// Sends every side. A booklet without any throws E_FAIL.
    void ComposeBooklet();

private:
    void PlaceGroup(CBookletSheetComposer& sheet, const BookletGroup& group, Side side);
    std::unique_ptr<CPageComposer> ComposeSinglePage(size_t page);
    std::unique_ptr<CPageComposer> ComposeNupSheet(const BookletGroup& group);
    std::unique_ptr<CPageComposer> TakePage(size_t page);
    void SendSide(CBookletSheetComposer& sheet, Side side, bool outermost);

    const JobSettings& job_;
    const LayoutSettings jobLayout_;
    const Covers covers_;
    PageSender sender_;
    std::vector<SourcePage> pages_;
    bool rotationDiffers_ = false;  // then each page is turned upside down by itself, rather than the whole side
    LayoutSettings current_;        // of the page that was placed last
    NupRun nupRun_;
};

}  // namespace orbelis::xps
