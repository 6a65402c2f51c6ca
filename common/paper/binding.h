// The edge at which a job is bound. A model either offers eight positions that name the edge's length (bBindingEdge),
// or left, right, top and automatic, whose length depends on how the sheet lies. `orientation` is that of the pages.
#pragma once

#include "common/paper/orientation.h"

namespace orbelis {

/// kBindingLeft or kBindingTop, for a sheet of this paper and orientation.
int ResolveAutoBinding(const ModelCapabilities& capabilities, int paper, int sheetOrientation,
                       const DocDMode& settings);

/// nBinding, never automatic.
int GetBindingPosition(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);

bool IsLongEdgeBinding(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);
bool IsDuplexLongEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);
bool IsDuplexShortEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);
bool IsBookletLongEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);
bool IsBookletShortEdge(const ModelCapabilities& capabilities, int orientation, const DocDMode& settings);

/// Moves nBinding to a position that the model offers for the sheet's orientation, and answers whether it moved.
bool FitBindingToOrientationCore(const ModelCapabilities& capabilities, DocDMode& settings);

}  // namespace orbelis
