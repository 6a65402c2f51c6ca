#include "common/paper/binding.h"

#include "common/paper/output_paper.h"

namespace orbelis {
namespace {

/// A long-edge position that only older settings records hold.
constexpr int kBindingLongEdgeFormer = 12;

// For each of the eight positions, the one that takes its place on a portrait and on a landscape sheet.
constexpr int kPortraitPositions[] = {kBindingLongEdgeLeft,  kBindingLongEdgeRight,  kBindingLongEdgeLeft,
                                      kBindingLongEdgeRight, kBindingShortEdgeTop,   kBindingShortEdgeBottom,
                                      kBindingShortEdgeTop,  kBindingShortEdgeBottom};
constexpr int kLandscapePositions[] = {kBindingLongEdgeTop,    kBindingLongEdgeBottom, kBindingLongEdgeTop,
                                       kBindingLongEdgeBottom, kBindingShortEdgeLeft,  kBindingShortEdgeRight,
                                       kBindingShortEdgeLeft,  kBindingShortEdgeRight};

int FittedBinding(const ModelCapabilities& capabilities, const DocDMode& settings) {
    const int binding = settings.nBinding;
    if (!capabilities.bBindingEdge) return binding >= kBindingAuto && binding <= kBindingTop ? binding : kBindingAuto;
    const SheetOrientation sheet = GetSheetOrientationClassCore(settings);
    if (sheet == SheetOrientation::Unknown) return binding;
    const auto& positions = sheet == SheetOrientation::Portrait ? kPortraitPositions : kLandscapePositions;
    return positions[binding <= kBindingShortEdgeBottom ? binding : kBindingLongEdgeLeft];
}

}  // namespace

int ResolveAutoBinding(const ModelCapabilities& capabilities, int paper, int sheetOrientation,
                       const DocDMode& settings) {
    const bool portrait = sheetOrientation == kOrientationPortrait;
    if (IsBookletDuplex(settings.nDuplex) && !capabilities.bBookletPrint) return portrait ? kBindingLeft : kBindingTop;
    const PaperSizeEntry* entry = FindPaperSizeEntry(capabilities, IsCustomPaperCode(paper) ? kPaperUser : paper);
    if (!entry) return kBindingLeft;
    return portrait == (entry->nFeedDirection != 0) ? kBindingTop : kBindingLeft;
}

int GetBindingPosition(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    if (settings.nBinding != kBindingAuto) return settings.nBinding;
    return ResolveAutoBinding(capabilities, GetOutputPaperSize(capabilities, settings),
                              GetOutputOrientation(capabilities, orientation, settings), settings);
}

bool IsLongEdgeBinding(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    const bool portrait = GetOutputOrientation(capabilities, orientation, settings) == kOrientationPortrait;
    switch (GetBindingPosition(capabilities, orientation, settings)) {
        case kBindingLongEdgeLeft:
        case kBindingLongEdgeRight:
        case kBindingLongEdgeTop:
        case kBindingLongEdgeBottom:
        case kBindingLongEdge:
        case kBindingLongEdgeFormer: return true;
        case kBindingLeft:
        case kBindingRight: return portrait;
        case kBindingTop: return !portrait;
        default: return false;
    }
}

bool IsDuplexLongEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    return settings.nDuplex == kDuplexTwoSided && IsLongEdgeBinding(capabilities, orientation, settings);
}

bool IsDuplexShortEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    return settings.nDuplex == kDuplexTwoSided && !IsLongEdgeBinding(capabilities, orientation, settings);
}

bool IsBookletLongEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    return IsBookletDuplex(settings.nDuplex) && IsLongEdgeBinding(capabilities, orientation, settings);
}

bool IsBookletShortEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings) {
    return IsBookletDuplex(settings.nDuplex) && !IsLongEdgeBinding(capabilities, orientation, settings);
}

bool FitBindingToOrientationCore(const ModelCapabilities& capabilities, DocDMode& settings) {
    const int fitted = FittedBinding(capabilities, settings);
    return std::exchange(settings.nBinding, fitted) != fitted;
}

}  // namespace orbelis
