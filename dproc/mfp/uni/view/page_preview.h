// The page preview: the output sheet as the settings will produce it, composed off-screen from the pictures of
// VELDRW_R and copied to the control in one step, so that it does not flicker. Nothing is kept between paints.
#pragma once

#include <windows.h>

#include <optional>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/view/picture_canvas.h"
#include "dproc/mfp/uni/view/preview_facts.h"

namespace orbelis::ui {

class Dialog;

// Above the sheet: the band that holds the two lines of text.
inline constexpr int kPreviewTextBand = 27;

struct SheetPlacement {
    RECT pageArea;  // the paper, without shadow or spine
    RECT sheet;     // the whole picture
    bool landscape;
};

void DrawPreviewBackground(PictureCanvas& canvas, const DocDMode& settings, const RECT& area);

// Chooses the sheet picture and centres it below the text band. Without a picture for the settings the page area
// lies outside the preview, so that the later painters show nothing.
SheetPlacement DrawPreviewSheet(PictureCanvas& canvas, const DocDMode& settings, const RECT& area);

// `zoomFit`: the zoom that fits the page to the output paper.
void DrawPageImage(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea, int zoomFit);

// Answers the frame rectangle, where the page numbers and the watermark go, whether or not the frame is drawn.
RECT DrawPageFrame(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& pageArea);

void DrawPageNumbers(PictureCanvas& canvas, const PreviewFacts& facts, const RECT& frame);

// Everything from the background up to the booklet's profile, in the order in which it overlaps; no texts.
void ComposePagePreview(PictureCanvas& canvas, const DocDMode& settings, const ModelCapabilities& capabilities,
                        const RECT& inner);

// The preview of control IDC_PREVIEW. `behindPopup`: an open popup's edits are not shown.
void DrawPaperPreview(HDC dc, const RECT& item, const PageContext* context, bool behindPopup);

// The preview of a popup's IDC_PREVIEW, of the settings that it edits.
void DrawPopupPreview(Dialog& popup, const DRAWITEMSTRUCT& item);

// The reduced preview of a popup. `full` adds the page, its frame, the margin, overlay, watermark and binding side;
// with `pageArea` the sheet is not drawn and that area stands for its paper.
void DrawSheetPreview(const DocDMode& settings, HDC dc, const RECT& area, const PageContext* context, bool full,
                      std::optional<RECT> pageArea = std::nullopt);

}  // namespace orbelis::ui
