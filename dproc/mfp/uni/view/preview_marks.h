// The finishing and layout marks on the page preview: holes, staples, the binding margin and side, the overlay form,
// the watermark and the booklet's edge and profile. Each painter chooses and places its own pictures, and draws
// nothing when its setting is off or the sheet cannot show it.
//
// `pageArea` is the paper of the drawn sheet, `frame` the rectangle of the page frame and `sheet` the whole sheet
// picture; all three come from the page preview.
#pragma once

#include <vector>

#include "dproc/mfp/uni/view/picture_canvas.h"
#include "dproc/mfp/uni/view/preview_facts.h"

namespace orbelis::ui {

void DrawPunchMarks(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea);
void DrawStapleMarks(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea);
void DrawBindingMarginMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea);
void DrawBindingSideMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea);
void DrawOverlayMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea);
void DrawWatermarkMarks(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& frame);
void DrawBookletEdgeMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& sheet);
void DrawBookletStapleMark(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& sheet);

// One watermark text of the preview, which is centred on `centre` at the font's escapement and clipped to its cell.
struct WatermarkCell {
    RECT cell;
    POINT centre;
    int points;
    int escapement;  // tenths of a degree
    COLORREF colour;
};

std::vector<WatermarkCell> PlanWatermark(const PreviewFacts& facts, const RECT& frame);

}  // namespace orbelis::ui
