/*
 * Picks the picture for a combination, duplex or binding entry from the entry's value and the
 * page's current settings. The three public functions share OutputOrientation for the way the
 * sheet lies, and two of them also weigh the pages per sheet, since some nup values swap portrait
 * and landscape. The same entry can therefore give another picture once orientation, nup or duplex
 * changes.
 */
#include "dproc/mfp/uni/tabs/layout_pictures.h"

#include "common/paper/binding.h"
#include "common/paper/output_paper.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "resources/tab_bitmap_ids.h"

namespace orbelis::ui {
namespace {

enum DuplexImage { kOneSided, kTwoSided, kBooklet, kMarkedBooklet };

enum BindingImage {
    kPortraitLeft,
    kPortraitRight,
    kPortraitTop,
    kPortraitBottom,
    kLandscapeTop,
    kLandscapeBottom,
    kLandscapeLeft,
    kLandscapeRight,
};

int OutputOrientation(Dialog& page) {
    return GetOutputOrientation(page.Capabilities(), page.Settings().nOrientation, page.Settings());
}

// A booklet mode gets the plain picture only when the model reports that it lacks the matching
// option; a mode without a case counts as one-sided.
DuplexImage DuplexImageOf(const ModelContext& model, int mode) {
    switch (mode) {
        case kDuplexTwoSided: return kTwoSided;
        case kDuplexBooklet: return HasNoBookletOption(model) ? kBooklet : kMarkedBooklet;
        case kDuplexBookletNoReduction: return HasNoBookletNoReductionOption(model) ? kBooklet : kMarkedBooklet;
        default: return kOneSided;
    }
}

BindingImage BindingImageOf(Dialog& page, int position) {
    const bool portrait = OutputOrientation(page) == kOrientationPortrait;
    const int nup = EffectiveNup(page.Settings());
    // This starts from the document's orientation, not the output's, and 2-up or 6-up swaps it. A
    // portrait document at 2-up gives true != true, so kBindingLongEdge shows kLandscapeTop;
    // without the swap it shows kPortraitLeft.
    const bool portraitAfterNup =
        (page.Settings().nOrientation == kOrientationPortrait) != (nup == kNup2 || nup == kNup6);
    switch (position) {
        case kBindingLongEdgeRight: return kPortraitRight;
        case kBindingLongEdgeTop: return kLandscapeTop;
        case kBindingLongEdgeBottom: return kLandscapeBottom;
        case kBindingShortEdgeLeft: return kLandscapeLeft;
        case kBindingShortEdgeRight: return kLandscapeRight;
        case kBindingShortEdgeTop: return kPortraitTop;
        case kBindingShortEdgeBottom: return kPortraitBottom;
        case kBindingLongEdge: return portraitAfterNup ? kPortraitLeft : kLandscapeTop;
        case kBindingShortEdge: return portraitAfterNup ? kPortraitTop : kLandscapeLeft;
        case kBindingLeft: return portrait ? kPortraitLeft : kLandscapeLeft;
        case kBindingRight: return portrait ? kPortraitRight : kLandscapeRight;
        case kBindingTop: return portrait ? kPortraitTop : kLandscapeTop;
        default: return kPortraitLeft;
    }
}

}  // namespace

ItemPicture CombinationPicture(Dialog& page, const OptionRecord& mode) {
    // As a size_t, a negative value would become huge and fail the range test below too.
    const size_t index = mode.nValue;
    if (index >= std::size(bitmaps::kCombination)) return {bitmaps::kUnknownCombination};
    return {bitmaps::kCombination[index][OutputOrientation(page) == kOrientationPortrait]};
}

ItemPicture DuplexPicture(Dialog& page, const OptionRecord& mode) {
    const int nup = EffectiveNup(page.Settings());
    const bool turnedByNup = nup == kNup2 || nup == kNup6 || nup > kNup16;
    // A booklet swaps the strip unless nup has already turned the sheet. Portrait output with a
    // booklet and no turning nup takes the landscape strip; at 2-up it stays with the portrait
    // one.
    const bool flipped = IsBookletDuplex(page.Settings().nDuplex) && !turnedByNup;
    const bool landscape = (OutputOrientation(page) == kOrientationLandscape) != flipped;
    return {landscape ? bitmaps::kDuplexLandscapeStrip : bitmaps::kDuplexPortraitStrip,
            DuplexImageOf(page.Model(), mode.nValue)};
}

ItemPicture BindingPicture(Dialog& page, const OptionRecord& position) {
    const DocDMode& settings = page.Settings();
    // The automatic entry is resolved to a concrete position first, because BindingImageOf has no
    // case for it and would fall back to kPortraitLeft.
    const int resolved =
        position.nValue != kBindingAuto
            ? position.nValue
            : ResolveAutoBinding(page.Capabilities(), GetOutputPaperSize(page.Capabilities(), settings),
                                 OutputOrientation(page), settings);
    return {settings.nDuplex == kDuplexOneSided ? bitmaps::kBindingOneSidedStrip : bitmaps::kBindingTwoSidedStrip,
            BindingImageOf(page, resolved), position.bMarked ? bitmaps::kMarkedEntry : BitmapPair{}};
}

}  // namespace orbelis::ui
