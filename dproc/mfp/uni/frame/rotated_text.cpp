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
    // Windows measures ABC widths of outline fonts only; some other systems make them up for bitmap fonts as well.
    if (GetOutlineTextMetricsW(dc, 0, nullptr) == 0) return std::nullopt;
    ABC widths{};
    if (!GetCharABCWidthsW(dc, character, character, &widths)) return std::nullopt;
    return widths.abcA + static_cast<int>(widths.abcB) + widths.abcC;
}

bool MeasureWatermarkTile(HDC dc, std::wstring_view text) {
    return std::ranges::all_of(text, [dc](wchar_t character) { return GetCharAdvance(dc, character).has_value(); });
}

// The printed text is turned about the centre, which changes nothing of what is measured.
bool MeasureWatermarkTileAt(HDC dc, std::wstring_view text, int, POINT) {
    return MeasureWatermarkTile(dc, text);
}

std::vector<POINT> ListWatermarkTiles(const WatermarkTiling& tiling) {
    int halfHeight = tiling.box.cy / 2;
    int halfWidth = tiling.box.cx / 2;
    if (tiling.framed) {
        halfHeight = ScaleHalfExtent(tiling.box.cy, tiling.margin);
        halfWidth = ScaleHalfExtent(tiling.box.cx, tiling.margin);
    }
    halfWidth = std::max(halfWidth, halfHeight);

    LONG left = 0, top = 0, right = 0, bottom = 0;
    for (const POINT corner : {POINT{-halfWidth, -halfHeight}, POINT{halfWidth, -halfHeight},
                               POINT{halfWidth, halfHeight}, POINT{-halfWidth, halfHeight}}) {
        const POINT turned = RotatePoint({}, tiling.degrees, corner);
        left = std::min(left, turned.x), right = std::max(right, turned.x);
        top = std::min(top, turned.y), bottom = std::max(bottom, turned.y);
    }
    const int tileHeight = bottom - top + 2 * static_cast<int>(std::lround(tiling.gap.cy * 0.167));
    const int tileWidth = right - left + 2 * static_cast<int>(std::lround(tiling.gap.cx * 0.167));
    if (tileHeight <= 0 || tileWidth <= 0 || tiling.area.cx <= 0 || tiling.area.cy <= 0) return {};

    // The pattern is laid from the centre of the area, so the first row and column may start above or left of it.
    const auto firstEdge = [](int start, int tile) {
        int edge = start % tile;
        while (edge > 0) edge -= tile;
        return edge;
    };
    const int firstRow = firstEdge(
        tiling.area.cy / 2 + tileHeight - static_cast<int>(int64_t{tiling.offset.y} * tileHeight / 100), tileHeight);
    const int firstColumn = firstEdge(
        tileWidth + static_cast<int>(int64_t{tiling.offset.x} * tileWidth / 100) + tiling.area.cx / 2, tileWidth);
    std::vector<POINT> centres;
    for (int row = firstRow; row < tiling.area.cy; row += tileHeight) {
        for (int column = firstColumn; column < tiling.area.cx; column += tileWidth) {
            centres.push_back({column + tileWidth / 2, row + tileHeight / 2});
        }
    }
    return centres;
}

bool MeasureRepeatedWatermark(HDC dc, std::wstring_view text, const WatermarkTiling& tiling) {
    // Each tile asks the same of the font, so one answer serves them all; only an area without tiles asks nothing.
    const std::vector<POINT> tiles = ListWatermarkTiles(tiling);
    return tiles.empty() || MeasureWatermarkTileAt(dc, text, tiling.degrees, tiles.front());
}

}  // namespace orbelis::ui
