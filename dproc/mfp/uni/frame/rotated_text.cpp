#include "dproc/mfp/uni/frame/rotated_text.h"

#include <algorithm>
#include <array>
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

Turn TurnOf(int degrees) {
    // Millionths rounded, then cut to ten-thousandths: the whole-number results of the printed watermark.
    static const auto kTable = [] {
        std::array<Turn, 360> table{};
        for (int index = 0; index < 360; ++index) {
            const double angle = (index - 180) * std::numbers::pi / 180;
            table[index] = {static_cast<int>(std::lround(1e6 * std::cos(angle)) / 100),
                            static_cast<int>(std::lround(1e6 * std::sin(angle)) / 100)};
        }
        return table;
    }();
    const int index = ((degrees + 180) % 360 + 360) % 360;
    return kTable[index];
}

POINT RotatePoint(POINT centre, int degrees, POINT point) {
    constexpr int64_t kScale = 10000;
    const auto [cosine, sine] = TurnOf(degrees);
    const int64_t x = point.x - centre.x;
    const int64_t y = point.y - centre.y;
    return {centre.x + static_cast<LONG>((sine * y + cosine * x) / kScale),
            centre.y + static_cast<LONG>((cosine * y - sine * x) / kScale)};
}

int ScaleHalfExtent(int extent, int margin) {
    // The half of an odd margin counts.
    return static_cast<int>((extent + margin / 2.0) * 0.75);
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
