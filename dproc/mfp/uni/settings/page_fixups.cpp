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
