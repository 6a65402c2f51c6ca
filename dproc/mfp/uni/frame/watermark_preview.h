// The small picture of a page with its watermark, as the watermark dialogs show it: the text in its font, size, style,
// colour, angle and place, framed or not, once or repeated over the page, lightened behind the page, grey on a
// monochrome printer, and with corner marks while an overlay form is printed with the page.
//
// A dialog owns one preview, fills it from the settings whenever the watermark changes, and draws it on WM_PAINT and
// after changes. All geometry is in whole numbers, as the printed watermark's is, so that both look alike.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/records/doc_dmode.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

struct WatermarkPreview {
    SIZE paper{};  // 0.1 mm, as the page lies
    SIZE size{};   // the same in 1/100 inch
    RECT page{};   // the same in points, from 0, 0
    std::wstring text;
    LOGFONTW font{};
    COLORREF colour = 0;
    int x = 0;          // percent of half the page's width, right of the centre
    int y = 0;          // percent of half the page's length, above the centre
    int frame = 0;      // kWatermarkEllipse, kWatermarkRectangle or none
    RECT paperPlace{};  // where the page was last drawn in its control, in pixels
};

inline constexpr int kWatermarkEllipse = 2;
inline constexpr int kWatermarkRectangle = 3;
inline constexpr size_t kMaxWatermarkPreviewText = 63;

std::unique_ptr<WatermarkPreview> AllocWatermarkPreview();

void SetWatermarkPreviewPaper(WatermarkPreview& preview, bool landscape, int width, int length);

// Text, font, colour, place and frame of the settings' watermark.
void LoadWatermarkPreview(WatermarkPreview& preview, const WatermarkRecord& watermark);

// 1 regular, 2 italic, 3 bold, 4 bold italic; any other leaves the font.
void SetWatermarkPreviewStyle(WatermarkPreview& preview, int style);

// Each ignores a null preview.
void SetWatermarkPreviewText(WatermarkPreview* preview, std::wstring_view text);
void SetWatermarkPreviewColor(WatermarkPreview* preview, COLORREF colour);
void SetWatermarkPreviewFrame(WatermarkPreview* preview, int frame);
void SetWatermarkPreviewX(WatermarkPreview* preview, int x);
void SetWatermarkPreviewY(WatermarkPreview* preview, int y);

// The colour in which the text is drawn for these settings.
COLORREF WatermarkTextColour(COLORREF colour, const DocDMode& settings);

// Paints the preview into the control; nothing without a preview, a control or a device context.
void DrawWatermarkPreview(WatermarkPreview* preview, HWND dialog, int controlId, const DocDMode& settings);

// The same into a device context, over `area`.
void PaintWatermarkPreview(WatermarkPreview& preview, HDC dc, const RECT& area, const DocDMode& settings);

}  // namespace orbelis::ui
