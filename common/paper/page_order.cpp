#include "common/paper/page_order.h"

#include "common/model/model_context.h"
#include "common/paper/orientation.h"

namespace orbelis {
namespace {

bool Change(uint8_t& field, int value) {
    return std::exchange(field, value) != value;
}

}  // namespace

NupOrientationClass GetNupOrientationClass(const DocDMode& settings) {
    using enum NupOrientationClass;
    const int nup = EffectiveNup(settings);
    if (nup == kNup2) return settings.nOrientation == kOrientationPortrait ? SideBySide : Stacked;
    return nup >= kNup4 && nup <= kNup16 ? Grid : None;
}

bool FitPageLayoutToOrientation(DocDMode& settings) {
    uint8_t& order = settings.nPageLayout;
    const bool backwards = order == kNupOrderRightToLeft || order == kNupOrderBottomToTop;
    switch (GetNupOrientationClass(settings)) {
        case NupOrientationClass::SideBySide:
            return Change(order, backwards ? kNupOrderRightToLeft : kNupOrderLeftToRight);
        case NupOrientationClass::Stacked:
            return Change(order, backwards ? kNupOrderBottomToTop : kNupOrderTopToBottom);
        case NupOrientationClass::Grid:
            return (order < kNupOrderUpperLeftRows || order > kNupOrderUpperRightColumns) &&
                   Change(order, kNupOrderUpperLeftRows);
        default: return false;
    }
}

bool FitBookletOrderToOrientation(DocDMode& settings) {
    uint8_t& order = settings.nBookletOrder;
    const bool backwards = order == kBookletRight || order == kBookletBottom;
    if (settings.nOrientation == kOrientationPortrait) return Change(order, backwards ? kBookletRight : kBookletLeft);
    return Change(order, backwards ? kBookletBottom : kBookletTop);
}

bool FitLayoutModeToOrientation(DocDMode& settings) {
    uint8_t& mode = settings.nLayoutMode;
    if (mode < kCombinationRepeatReversedLeft || mode > kCombinationRepeatReversedDown) return false;
    const bool second = mode == kCombinationRepeatReversedRight || mode == kCombinationRepeatReversedDown;
    if (GetOutputOrientation(*CurrentModel().pCapabilities, settings.nOrientation, settings) == kOrientationPortrait) {
        return Change(mode, second ? kCombinationRepeatReversedDown : kCombinationRepeatReversedUp);
    }
    return Change(mode, second ? kCombinationRepeatReversedRight : kCombinationRepeatReversedLeft);
}

}  // namespace orbelis
