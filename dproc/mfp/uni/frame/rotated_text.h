// The arithmetic of drawing a watermark's text at an angle, in whole numbers.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

namespace orbelis::ui {

// 1000 times the sine or cosine of half a degree more than the angle, which is taken as 16 bits without a sign.
int SinTenthDegree(int angle);
int CosTenthDegree(int angle);

// The cosine and sine of a whole number of degrees, in ten-thousandths, as the tables of the watermark have them.
struct Turn {
    int cosine;
    int sine;
};
Turn TurnOf(int degrees);

// Anticlockwise on a device whose y grows downwards; any number of degrees.
POINT RotatePoint(POINT centre, int degrees, POINT point);

// Three quarters of `extent` and half of `margin`, which may be negative.
int ScaleHalfExtent(int extent, int margin);

// Nothing when the selected font is not an outline font.
std::optional<int> GetCharAdvance(HDC dc, wchar_t character);

// Whether the text can be laid out as a watermark, single or repeated, in the selected font: every character has
// ABC widths, which a bitmap font gives for none. Where the text stands changes nothing of that.
bool MeasureWatermarkTile(HDC dc, std::wstring_view text);

// A single watermark centred at `centre`.
bool MeasureWatermarkTileAt(HDC dc, std::wstring_view text, int degrees, POINT centre);

// How a repeated watermark is tiled over an area; all lengths in the device's dots.
struct WatermarkTiling {
    SIZE area;     // the printable area
    SIZE box;      // the text: its extent and the font's height
    bool framed;   // a frame style (2 or 3), whose margin widens the box
    int margin;    // the frame's margin
    SIZE gap;      // between tiles, of which a sixth is left on each side
    POINT offset;  // percent of a tile by which the pattern is moved right and up
    int degrees;
};

// The centres of the tiles that cover the area, row by row.
std::vector<POINT> ListWatermarkTiles(const WatermarkTiling& tiling);

// The repeated watermark: every tile's text can be laid out. True for an area that holds no tile.
bool MeasureRepeatedWatermark(HDC dc, std::wstring_view text, const WatermarkTiling& tiling);

}  // namespace orbelis::ui
