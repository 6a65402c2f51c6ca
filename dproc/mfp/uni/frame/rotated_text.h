// The arithmetic of drawing a watermark's text at an angle, in whole numbers.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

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

// Whether the text can be laid out as a watermark, single or repeated, in the selected font.
bool MeasureWatermarkTile(HDC dc, std::wstring_view text);

}  // namespace orbelis::ui
