// The order of the pages on a sheet, which depends on how the sheet lies. Each Fit function brings one setting into
// line with the orientation, for the thread's current model, and answers whether it changed.
#pragma once

#include "common/records/doc_dmode.h"

namespace orbelis {

enum class NupOrientationClass { None, SideBySide, Stacked, Grid };
NupOrientationClass GetNupOrientationClass(const DocDMode& settings);

bool FitPageLayoutToOrientation(DocDMode& settings);
bool FitBookletOrderToOrientation(DocDMode& settings);
bool FitLayoutModeToOrientation(DocDMode& settings);

}  // namespace orbelis
