/*
 * Finds the white rectangles that lie under a slide's drawing and drops them from the page.
 * ReadBackgroundRemoval turns the job ticket into a mode; BackgroundRemover takes the page's
 * elements one after another and hands plainly filled paths to CWhiteBackgroundDetector, which
 * compares each rectangle with the tiles before it. Both classes carry state from one element to
 * the next, so an object serves one page, in document order. Coordinates are compared exactly,
 * without a tolerance.
 */
#include "xps/filter/framework/form/white_background.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/exception.h"
#include "base/text.h"

namespace orbelis::xps {
namespace {

std::vector<std::wstring_view> Tokens(std::wstring_view text, std::wstring_view separators) {
    std::vector<std::wstring_view> tokens;
    // For a last token with no separator after it, end is npos: substr cuts the count to the end
    // of the text, and the search from npos finds nothing, which ends the loop.
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

// Corners that are not given lie at the origin.
std::optional<std::array<Point, 4>> ParseCorners(std::wstring_view data) {
    // "F1 M 0,0 L 10,0 10,5 0,5 Z" gives F1 and eight numbers. Letters of other commands are no
    // separators and stay in their tokens.
    auto tokens = Tokens(data, L" ,MLmlZz");
    if (!tokens.empty() && tokens.front().starts_with(L'F')) tokens.erase(tokens.begin());
    std::array<Point, 4> corners;
    // A fifth point, even one that repeats the first, makes ten numbers and is refused.
    if (tokens.size() > 2 * corners.size()) return std::nullopt;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const auto number = ParseDouble(tokens[i]);
        if (!number) return std::nullopt;
        (i % 2 == 0 ? corners[i / 2].x : corners[i / 2].y) = *number;
    }
    return corners;
}

std::optional<Rect> ParseRectangle(std::wstring_view data) {
    const auto corners = ParseCorners(data);
    if (!corners) return std::nullopt;
    // At each corner one side must run upright and the other level. With (0,0) (10,0) (10,5)
    // (0,5), the first corner shares its y with the next and its x with the previous, which is the
    // last. The direction and the starting corner do not matter.
    for (size_t i = 0; i < 4; ++i) {
        const Point at = (*corners)[i], next = (*corners)[(i + 1) % 4], previous = (*corners)[(i + 3) % 4];
        const bool square = next.x == at.x ? previous.y == at.y : next.y == at.y && previous.x == at.x;
        if (!square) return std::nullopt;
    }
    const auto [left, right] = std::ranges::minmax(*corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(*corners, {}, &Point::y);
    return Rect{left.x, top.y, right.x - left.x, bottom.y - top.y};
}

double Right(const Rect& rect) {
    return rect.x + rect.width;
}
double Bottom(const Rect& rect) {
    return rect.y + rect.height;
}

bool IsSetting(const XmlAttribute& attribute) {
    return !attribute.name.starts_with(L"xmlns");
}

// As the program's own version reader takes a number: its leading digits, which must fit.
bool FitsInt(std::wstring_view token) {
    if (token.starts_with(L'-') || token.starts_with(L'+')) token.remove_prefix(1);
    const size_t digits = std::min(token.find_first_not_of(L"0123456789"), token.size());
    // A token without leading digits counts as 0 and passes.
    return ParseInt(token.substr(0, digits).empty() ? L"0" : token.substr(0, digits)).has_value();
}

}  // namespace

bool IsPresentationVersion12(std::wstring_view version) {
    const auto numbers = Tokens(version, L" .");
    return numbers.size() == 4 && numbers.front() == L"12" && std::ranges::all_of(numbers, FitsInt);
}

BackgroundRemoval ReadBackgroundRemoval(const CFilterTicketDom& ticket) {
    const auto property = [&](std::wstring_view name) { return ticket.GetDevmodePropertyString(name).value_or(L""); };
    if (ticket.GetFeatureOption(L"JobQVdmOverlayRemoveWBGonPPT") != L"ON" ||
        !EqualsNoCase(property(L"QVdmParentProcessName"), L"POWERPNT.EXE")) {
        return BackgroundRemoval::Off;
    }
    // A ticket without the version property gives an empty text, and so AtPageStart.
    return IsPresentationVersion12(property(L"QVdmParentProcessVersion")) ? BackgroundRemoval::AllOverPage
                                                                          : BackgroundRemoval::AtPageStart;
}

bool CWhiteBackgroundDetector::Test(std::wstring_view fill, std::wstring_view data) {
    if (fill.empty() || data.empty()) throw CXDException(E_INVALIDARG);
    const auto tile = ParseRectangle(data);
    if (!tile || !ContinuesTiling(*tile)) return false;
    currentBottoms_.push_back(Bottom(*tile));
    // Opaque white in both sRGB spellings; a translucent white such as #80FFFFFF stays on the
    // page.
    if (!EqualsNoCase(fill, L"#FFFFFFFF") && !EqualsNoCase(fill, L"#FFFFFF")) return false;
    // newest_ is still empty at the first white tile, whose top the later columns must share.
    if (!newest_) columnTop_ = tile->y;
    newest_ = tile;
    return true;
}

// Accepts a tile directly under the newest one with the same left and right edges, or one that
// opens a new column at the common top and at the right edge of the present column. While no white
// tile has been found there is nothing to fit, and any rectangle is accepted.
bool CWhiteBackgroundDetector::ContinuesTiling(const Rect& tile) {
    if (newest_) {
        if (Bottom(*newest_) == tile.y && newest_->x == tile.x && Right(*newest_) == Right(tile))
            return previousBottoms_.empty() || FitsPreviousColumn(tile, false);
        if (tile.y != columnTop_ || tile.x != rightEdge_) return false;
        // The finished column becomes the one to compare with. This comes before the check below,
        // which reads previousBottoms_.
        previousBottoms_ = std::exchange(currentBottoms_, {});
        if (!FitsPreviousColumn(tile, true)) return false;
    }
    rightEdge_ = Right(tile);
    return true;
}

// A tile may divide a tile on its left or span several of them. With edges at 5 and 10 on the
// left, a column's first tile from 0 may end at 3, 5 or 10 but not at 7; after an end at 3, the
// next tile must end at 5.
bool CWhiteBackgroundDetector::FitsPreviousColumn(const Rect& tile, bool startsColumn) const {
    const auto isEdge = [this](double y) { return std::ranges::find(previousBottoms_, y) != previousBottoms_.end(); };
    const auto below = std::ranges::find_if(previousBottoms_, [&](double edge) { return edge > tile.y; });
    const double nextEdge = below == previousBottoms_.end() ? 0 : *below;
    if (startsColumn || isEdge(tile.y)) return Bottom(tile) < nextEdge || isEdge(Bottom(tile));
    return Bottom(tile) == nextEdge;
}

void BackgroundRemover::Visit(MarkupElement& element) {
    if (removal_ == BackgroundRemoval::Off || element.IsRoot() || !(atPageStart_ || searchesOn_)) return;
    // The flag was read above, so an element that ends the page start here is still examined
    // itself.
    if (atPageStart_) TrackPageStart(element);
    // Fill and Data are to be the only settings: a stroke, an opacity or a transform makes a
    // third, and the path stays.
    if (element.Name() != L"Path" || std::ranges::count_if(element.Attributes(), IsSetting) != 2) return;
    examined_ = true;
    const auto fill = element.Find(L"Fill");
    const auto data = element.Find(L"Data");
    if (!fill || !data || !detector_.Test(*fill, *data)) return;
    element.Drop();
    // In AllOverPage mode the first dropped tile keeps the search going after the page start has
    // ended.
    searchesOn_ = removal_ == BackgroundRemoval::AllOverPage;
}

// Until a path has been examined, elements outside a Canvas leave the page start as it is.
// Afterwards the next element ends it, unless that is the first Canvas or a resources element
// before one.
void BackgroundRemover::TrackPageStart(const MarkupElement& element) {
    const std::wstring_view name = element.Name();
    const bool isResources = name == kCanvasResources || name == kFixedPageResources || name == L"ResourceDictionary";
    if (!inCanvas_ && name == L"Canvas") {
        inCanvas_ = true;
    } else if (examined_ && (inCanvas_ || !isResources)) {
        atPageStart_ = false;
    }
    const auto endsStart = [](const XmlAttribute& attribute) {
        return IsSetting(attribute) && attribute.name != L"RenderTransform";
    };
    // Inside the canvas a setting such as Opacity, or a path's own Fill, ends the start at once;
    // RenderTransform does not.
    if (inCanvas_ && std::ranges::any_of(element.Attributes(), endsStart)) atPageStart_ = false;
}

}  // namespace orbelis::xps
