#include "dproc/mfp/uni/frame/rotated_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace orbelis::ui {
namespace {

double TableAngle(int angle) {
    constexpr double kPi = 3.141592;
    const int tenths = static_cast<uint16_t>(angle);
    return ((tenths > 3600 ? tenths % 3600 : tenths) + 5) / 10.0 * kPi / 180;
}

}  // namespace

int SinTenthDegree(int angle) {
    return static_cast<int>(1000 * std::sin(TableAngle(angle)));
}

int CosTenthDegree(int angle) {
    return static_cast<int>(1000 * std::cos(TableAngle(angle)));
}

POINT RotatePoint(POINT centre, int degrees, POINT point) {
    constexpr int64_t kScale = 10000;
    const double angle = degrees * std::numbers::pi / 180;
    const int64_t sine = std::llround(kScale * std::sin(angle));
    const int64_t cosine = std::llround(kScale * std::cos(angle));
    const LONG x = point.x - centre.x;
    const LONG y = point.y - centre.y;
    return {centre.x + static_cast<LONG>((sine * y + cosine * x) / kScale),
            centre.y + static_cast<LONG>((cosine * y - sine * x) / kScale)};
}

int ScaleHalfExtent(int extent, int margin) {
    return (extent + margin / 2) * 3 / 4;
}

std::optional<int> GetCharAdvance(HDC dc, wchar_t character) {
    ABC widths{};
    if (!GetCharABCWidthsW(dc, character, character, &widths)) return std::nullopt;
    return widths.abcA + static_cast<int>(widths.abcB) + widths.abcC;
}

bool MeasureWatermarkTile(HDC dc, std::wstring_view text) {
    return std::ranges::all_of(text, [dc](wchar_t character) { return GetCharAdvance(dc, character).has_value(); });
}

}  // namespace orbelis::ui
