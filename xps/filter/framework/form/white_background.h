// The presentation program paints every slide white first, in one rectangle or in columns of tiles. That would hide
// whatever lies under the slide, so the form filters can leave it out.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/ticket/ticket_dom.h"

namespace orbelis::xps {

/// Version 12 of the program scatters its tiles over the whole page.
enum class BackgroundRemoval { Off, AtPageStart, AllOverPage };

BackgroundRemoval ReadBackgroundRemoval(const CFilterTicketDom& ticket);
/// Four numbers, the first of them 12, as in "12.0.6211.1000".
bool IsPresentationVersion12(std::wstring_view version);

/// For the paths of one page, in their order.
class CWhiteBackgroundDetector {
public:
    /// Whether the path is a white rectangle that continues the tiling of those found before. A path with an empty fill
    /// or data throws CXDException(E_INVALIDARG): it is no drawing that a page may hold.
    bool Test(std::wstring_view fill, std::wstring_view data);

private:
    bool ContinuesTiling(const Rect& tile);
    bool FitsPreviousColumn(const Rect& tile, bool startsColumn) const;

    std::optional<Rect> newest_;
    double columnTop_ = 0;
    double rightEdge_ = 0;
    std::vector<double> previousBottoms_;
    std::vector<double> currentBottoms_;
};

/// Is shown every element of one page, and drops those that are its background.
class BackgroundRemover {
public:
    explicit BackgroundRemover(BackgroundRemoval removal) : removal_(removal) {}

    void Visit(MarkupElement& element);

private:
    void TrackPageStart(const MarkupElement& element);

    BackgroundRemoval removal_;
    CWhiteBackgroundDetector detector_;
    bool atPageStart_ = true;
    bool inCanvas_ = false;
    bool examined_ = false;
    bool searchesOn_ = false;
};

}  // namespace orbelis::xps
