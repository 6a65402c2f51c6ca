/*
 * Finds the block of colour settings that an edit applies to, as an offset into DocDMode or as a
 * pointer made from it. The choice depends on the settings and, for figures, on the model's
 * capabilities.
 */
#include "dproc/mfp/uni/constraints/adjusted_object.h"

#include "common/model/ui_variants.h"
#include "common/records/option_values.h"

namespace orbelis::ui {
namespace {

constexpr int kOwnFigures = 2;
constexpr int kTextForAll = 3;

// The settings of all objects are laid out as those of one object.
static_assert(offsetof(ColorAdjustSettings, BalanceAll) - offsetof(ColorAdjustSettings, MatchAll) ==
              offsetof(ObjectColorAdjustment, Balance));
// Both checks allow the block at MatchAll to be read as an ObjectColorAdjustment; a member moved
// in only one of the structures stops the build.
static_assert(offsetof(ColorAdjustSettings, OthersAll) - offsetof(ColorAdjustSettings, MatchAll) ==
              offsetof(ObjectColorAdjustment, Others));

}  // namespace

bool HasOwnFigureAdjustment(const ModelCapabilities& capabilities) {
    return capabilities.bColorAdjust && capabilities.nColorAdjustType == kOwnFigures;
}

bool KeepsTextCopies(const ModelCapabilities& capabilities) {
    return capabilities.bColorAdjust && capabilities.nColorAdjustType == kTextForAll &&
           (IsUiVariantKey("_PRP_QUALTY_MFP_C") || IsUiVariantKey("_PRP_QUALTY_PRN_C"));
}

// The mode is tested first, so nMatchType has no effect while all objects are adjusted together.
std::optional<size_t> AdjustedObjectOffset(const DocDMode& settings, const ModelCapabilities& capabilities) {
    const ColorAdjustSettings& adjustment = settings.ColorAdjustMFP;
    if (adjustment.nMatchSettings != kAdjustEachObject) return offsetof(DocDMode, ColorAdjustMFP.MatchAll);
    switch (adjustment.nMatchType) {
        case kObjectText: return offsetof(DocDMode, ColorAdjustMFP.EachText);
        case kObjectPhoto: return offsetof(DocDMode, ColorAdjustMFP.EachPhoto);
        case kObjectFigure:
            if (HasOwnFigureAdjustment(capabilities)) return offsetof(DocDMode, ColorAdjustMFP.EachEtcType2);
            return std::nullopt;
        default: return std::nullopt;
    }
}

ObjectColorAdjustment* AdjustedObject(DocDMode& settings, const ModelCapabilities& capabilities) {
    const auto offset = AdjustedObjectOffset(settings, capabilities);
    // The offset counts bytes, hence the step through uint8_t; an empty offset becomes null, which
    // callers have to expect.
    return offset ? reinterpret_cast<ObjectColorAdjustment*>(reinterpret_cast<uint8_t*>(&settings) + *offset) : nullptr;
}

int ProfileObject(const DocDMode& settings) {
    const int object = settings.ColorAdjustMFP.nMatchType;
    // Unknown kinds count as text here, whereas AdjustedObjectOffset gives none for them.
    return object == kObjectPhoto || object == kObjectFigure ? object : kObjectText;
}

}  // namespace orbelis::ui
