/*
 * Takes the public fields into the private settings, one group of fields to a function, and
 * changes the settings in place. Values that the model cannot take are clamped, replaced or
 * ignored, depending on the field. Orientation has to be merged before duplex: automatic binding
 * is resolved with the orientation in the settings and compared with the edge that the input's
 * orientation asks for. A sheet whose orientation cannot be told leaves the binding as it was.
 */
#include "common/devmode/merge_fields.h"

#include <algorithm>
#include <ranges>

#include "common/devmode/mono_driver.h"
#include "common/model/capabilities/user_paper_limits.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "common/paper/paper_codes.h"

namespace orbelis {
namespace {

/// Unlike std::clamp, it takes limits that are the wrong way round; the greatest then wins.
int RaiseThenLower(int value, int least, int greatest) {
    // With least 100 and greatest 50, a value of 70 is raised to 100 and then lowered to 50.
    return std::min(std::max(value, least), greatest);
}

bool IsTwoSided(const DEVMODEW& devMode) {
    return devMode.dmDuplex == DMDUP_VERTICAL || devMode.dmDuplex == DMDUP_HORIZONTAL;
}

/// Unknown also for a damaged N-up switch.
SheetOrientation CheckedSheetOrientation(int orientation, const DocDMode& settings) {
    // The switch is damaged if it is above 1, or if it is on while the effective count is 0. The
    // callers then change no binding.
    const bool nupWithoutCount = settings.bNup && EffectiveNup(settings) == 0;
    return settings.bNup > 1 || nupWithoutCount ? SheetOrientation::Unknown
                                                : GetNupSheetOrientation(orientation, settings);
}

/// For the models with eight positions, which come in pairs of opposite edges.
void SetEdgeBinding(DocDMode& settings, bool longEdge) {
    const SheetOrientation sheet = GetSheetOrientationClassCore(settings);
    if (sheet == SheetOrientation::Unknown) return;
    const int position = sheet == SheetOrientation::Portrait ? (longEdge ? kBindingLongEdgeLeft : kBindingShortEdgeTop)
                                                             : (longEdge ? kBindingLongEdgeTop : kBindingShortEdgeLeft);
    // The opposite edge of a pair has the next number. A binding that already lies there has the
    // right direction and is kept; anything else is overwritten.
    if (settings.nBinding != position + 1) settings.nBinding = position;
}

/// Automatic binding stays automatic while it resolves to the edge that is asked for.
void SetDuplexAutoBinding(const ModelCapabilities& capabilities, const DEVMODEW& input, DocDMode& settings) {
    if (settings.nBinding != kBindingAuto) return;
    if (input.dmOrientation != DMORIENT_PORTRAIT && input.dmOrientation != DMORIENT_LANDSCAPE) return;
    const SheetOrientation sheet = CheckedSheetOrientation(input.dmOrientation, settings);
    if (sheet == SheetOrientation::Unknown) return;
    // A nonzero bLayout turns the sheet's direction round. On a portrait sheet without it,
    // DMDUP_VERTICAL asks for the left edge; with it, the same input asks for the top.
    const bool portrait = (sheet == SheetOrientation::Portrait) != (settings.bLayout != 0);
    const int wanted = portrait == (input.dmDuplex == DMDUP_VERTICAL) ? kBindingLeft : kBindingTop;
    // Writing the edge ends automatic binding, so it happens only where the automatic position
    // differs from the wanted one.
    if (GetBindingPosition(capabilities, settings.nOrientation, settings) != wanted) settings.nBinding = wanted;
}

}  // namespace

void MergeCopies(const ModelCapabilities& capabilities, const DEVMODEW& input, DocDMode& settings) {
    // The lower limit is applied last, so a count of zero or below still gives one copy.
    settings.nCopies = std::max<int>(std::min(input.dmCopies, capabilities.nCopiesMax), 1);
}

void MergeOrientation(const DEVMODEW& input, DocDMode& settings) {
    if (input.dmOrientation == DMORIENT_PORTRAIT || input.dmOrientation == DMORIENT_LANDSCAPE) {
        settings.nOrientation = input.dmOrientation;
    }
}

Size16 ClampUserPaperSize(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                          const DEVMODEW& input) {
    const UserPaperSizeRange range = GetUserPaperSizeRange(nullptr, options, capabilities, LargePaper::Included);
    return MakeSize16(RaiseThenLower(input.dmPaperWidth, range.minWidth, range.maxWidth),
                      RaiseThenLower(input.dmPaperLength, range.minLength, range.maxLength));
}

void MergeResolution(const ModelCapabilities& capabilities, const DEVMODEW& input, DocDMode& settings,
                     SamePair choice) {
    // This also keeps byResolution, even where the list holds the pair twice and `choice` would
    // name the other entry.
    if (input.dmPrintQuality == settings.nResoH && input.dmYResolution == settings.nResoV) return;
    // The view is lazy and is walked again further down. Its test reads the input and not the
    // settings, so the writes in between do not change what matches.
    auto matches = capabilities.pResolutionList | std::views::filter([&](const ResolutionEntry& entry) {
                       return entry.nHorizontal == input.dmPrintQuality && entry.nVertical == input.dmYResolution;
                   });
    if (matches.empty()) return;
    settings.nResoH = input.dmPrintQuality;
    settings.nResoV = input.dmYResolution;
    settings.nResoHV = matches.front().nThird;
    const ResolutionEntry* named = &matches.front();
    // If a pair is listed twice, with nValue 1 and then 4, First gives 1 and Last gives 4.
    if (choice == SamePair::Last) {
        for (const ResolutionEntry& entry : matches) named = &entry;
    }
    settings.byResolution = named->nValue;
}

std::vector<POINT> ListResolutions(const ModelCapabilities& capabilities) {
    std::vector<POINT> pairs;
    for (const ResolutionEntry& entry : capabilities.pResolutionList) {
        const auto isSame = [&](POINT pair) { return pair.x == entry.nHorizontal && pair.y == entry.nVertical; };
        if (std::ranges::none_of(pairs, isSame)) pairs.push_back({entry.nHorizontal, entry.nVertical});
    }
    return pairs;
}

void MergeColor(const ModelCapabilities& capabilities, HANDLE printer, const DEVMODEW& input, DocDMode& settings) {
    if (capabilities.nColorType != ColorType::Selectable) return;
    if (input.dmColor != DMCOLOR_COLOR && input.dmColor != DMCOLOR_MONOCHROME) return;
    const bool gray = input.dmColor == DMCOLOR_MONOCHROME;
    // A request for colour that the variant or the driver cannot meet becomes grayscale, without a
    // look at the model's list.
    if (!gray && (IsMonoVariant() || IsMonoDriver(printer))) {
        settings.nColorMode = kColorModeGrayscale;
        return;
    }
    // Any mode other than grayscale counts as colour. A colour mode that is already set therefore
    // survives a request for colour, and only a change of kind takes the first fitting entry of
    // the list. If none fits, the mode stays.
    const auto fits = [&](int mode) { return (mode == kColorModeGrayscale) == gray; };
    if (fits(settings.nColorMode)) return;
    const auto mode = std::ranges::find_if(capabilities.pSelectColorList, fits, &OptionRecord::nValue);
    if (mode != capabilities.pSelectColorList.end()) settings.nColorMode = mode->nValue;
}

bool IsBoundByDevice(const ModelCapabilities& capabilities, const DocDMode& settings) {
    return IsMfpVariant() && ((!capabilities.bBookletPrint && IsBookletDuplex(settings.nDuplex)) ||
                              (capabilities.bAdhesiveBind && settings.bMusenToji));
}

void AdjustNupAutoBinding(DocDMode& settings, int orientation) {
    const SheetOrientation sheet = CheckedSheetOrientation(orientation, settings);
    // On a landscape sheet, left and right both become top. On a portrait sheet, top becomes left,
    // while right stays because it is already on a long edge.
    const bool atSide = settings.nBinding == kBindingLeft || settings.nBinding == kBindingRight;
    if (sheet == SheetOrientation::Landscape && atSide) settings.nBinding = kBindingTop;
    if (sheet == SheetOrientation::Portrait && settings.nBinding == kBindingTop) settings.nBinding = kBindingLeft;
}

void MergeBoundDuplex(const DEVMODEW& input, DocDMode& settings) {
    // Two-sided input leaves nDuplex alone, so a booklet remains one and only its edge may move.
    if (IsTwoSided(input)) {
        AdjustNupAutoBinding(settings, input.dmOrientation);
    } else {
        settings.nDuplex = kDuplexOneSided;
    }
}

void MergeDuplex(const ModelCapabilities& capabilities, const DEVMODEW& input, DocDMode& settings) {
    // Unlike in MergeBoundDuplex, one-sided input does not end a booklet here, so this test must
    // come before nDuplex is written.
    if (IsBookletDuplex(settings.nDuplex)) return;
    settings.nDuplex = IsTwoSided(input) ? kDuplexTwoSided : kDuplexOneSided;
    if (!IsTwoSided(input)) return;
    // With bBindingEdge the edge is set outright; on other models only a binding that is still
    // automatic can change.
    if (capabilities.bBindingEdge) {
        SetEdgeBinding(settings, input.dmDuplex == DMDUP_VERTICAL);
    } else {
        SetDuplexAutoBinding(capabilities, input, settings);
    }
}

}  // namespace orbelis
