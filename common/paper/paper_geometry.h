// The size of a paper and the part of it that can be printed on. Lengths are in 0.1 mm.
#pragma once

#include <optional>

#include "common/paper/paper_codes.h"
#include "common/paper/paper_lists.h"

namespace orbelis {

inline constexpr int kActualSize = 100;  // per cent

struct PaperGeometry {
    int width = 0;
    int length = 0;
    qpd::Margins margins{};
};

enum class PaperRole { Input, Output };

/// A paper that is not the model's has the size that the settings keep for its role, and the margins of a custom size.
/// Nothing for an unknown code.
std::optional<PaperGeometry> GetPaperGeometry(const ModelCapabilities& capabilities, const DocDMode& settings,
                                              int paper, PaperRole role);

/// Width and length in micrometres, for scaling. A user paper or a form is found in `papers`, the list of the sheet
/// for its role, at its exact size when it has one; a custom size is taken as typed in inches, unless that disagrees
/// with its size in 0.1 mm. Nothing for an unknown code.
std::optional<SIZE> GetPaperDimensions(const ModelCapabilities& capabilities, const PaperSizeList& papers,
                                       const DocDMode& settings, int paper, PaperRole role);

/// The zoom that fits the printable area of the document's paper onto that of the sheet, or of the half of it that a
/// page gets. kActualSize when either is unknown or leaves nothing to print on.
int GetFitToPaperZoom(const ModelCapabilities& capabilities, const DocDMode& settings);

}  // namespace orbelis
