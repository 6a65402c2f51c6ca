// The picture of the quality pages: a sample of the chosen colour setting.
#pragma once

#include <windows.h>

#include "common/records/doc_dmode.h"

namespace orbelis::ui {

// Fills the area, frame included. GetSettingsToDraw gives a page's settings.
void DrawQualityPreview(HDC dc, const RECT& area, const DocDMode& settings);

}  // namespace orbelis::ui
