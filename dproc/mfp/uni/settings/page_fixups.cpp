#include "dproc/mfp/uni/settings/page_fixups.h"

#include "common/devmode/mono_driver.h"
#include "common/model/model_context.h"
#include "common/paper/binding.h"
#include "common/paper/orientation.h"
#include "common/sheet/spooling_fixups.h"

namespace orbelis::ui {
namespace {

const ModelCapabilities& Capabilities() {
    return *CurrentModel().pCapabilities;
}

bool Change(auto& field, int value) {
    return std::exchange(field, value) != value;
}

bool FitToBinding(std::span<const FinishingEntry> positions, uint8_t& field, const DocDMode& settings) {
    const int binding = GetBindingPosition(Capabilities(), settings.nOrientation, settings);
    const FinishingEntry* position = FindOptionByValue(positions, field);
    if (!position || binding < kBindingLeft || binding > kBindingTop) return false;
    const BindingEdgeRule& rule = position->edgeRules[binding - kBindingLeft];
    return rule.replaces && Change(field, rule.replacement);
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
    if (GetOutputOrientation(Capabilities(), settings.nOrientation, settings) == kOrientationPortrait) {
        return Change(mode, second ? kCombinationRepeatReversedDown : kCombinationRepeatReversedUp);
    }
    return Change(mode, second ? kCombinationRepeatReversedRight : kCombinationRepeatReversedLeft);
}

bool FitStapleModeToBinding(DocDMode& settings) {
    return FitToBinding(Capabilities().pStapleList, settings.nStapleMode, settings);
}

bool FitPunchNumToBinding(DocDMode& settings) {
    return FitToBinding(Capabilities().pHolePunchList, settings.nPunchNum, settings);
}

bool ApplyPageFixups(const PageContext* page, DocDMode& settings) {
    bool changed = ResetPosterNupIfUnsupported(page, &settings);
    changed |= ResetBookletIfUnsupported(page, &settings);
    changed |= Capabilities().bBindingEdge && FitBindingToOrientationCore(Capabilities(), settings);
    changed |= FitPageLayoutToOrientation(settings);
    changed |= FitStapleModeToBinding(settings);
    changed |= FitBookletOrderToOrientation(settings);
    changed |= FitLayoutModeToOrientation(settings);
    ApplyMonoDriverSettings(Capabilities(), GetPagePrinterHandle(page), settings);
    return changed;
}

bool IsMediaTypeUsable(int mediaType, const DevOption& options) {
    if (mediaType < kMediaTypeFirstCustom) return true;
    const size_t slot = mediaType - kMediaTypeFirstCustom;
    if (slot >= kCustomMediaCount) return false;
    const MediaTypeEntry* base = FindOptionByValue(Capabilities().pMediaTypeList, options.CustomMediaList[slot].media);
    return !base || !base->szName2.empty();
}

bool ValidateCustomMediaTypes(DocDMode& settings, const DevOption& options) {
    const int16_t fallback = CurrentModel().DocDModeDefault.nMediaType;
    const bool usable = IsMediaTypeUsable(settings.nMediaType, options);
    for (PaperTypeInfo& tray : settings.PTInfoEach) {
        if (tray.szKey[0] == 0) break;
        const bool chosen = settings.nDefaultSource != kTrayAuto && tray.nValue == settings.nDefaultSource;
        if (!IsMediaTypeUsable(tray.nPaperType2, options) || (chosen && !usable)) tray.nPaperType2 = fallback;
    }
    if (!usable) settings.nMediaType = fallback;
    return usable;
}

}  // namespace orbelis::ui
