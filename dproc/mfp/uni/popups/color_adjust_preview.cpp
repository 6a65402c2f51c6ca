/*
 * Draws a sample picture with its brightness, contrast and saturation changed, working on a
 * private copy of the bitmap's bytes. LayoutOf first checks the header against the byte count, and
 * the later steps rely on the offsets it returns. AdjustSamplePicture then builds one 256-entry
 * tone table, in which contrast turns around the picture's median lightness, and applies it to the
 * colour table or to the pixels; saturation acts on the colour table alone. DrawColorAdjustPreview
 * turns the settings into percentages, runs the adjustment and paints the result through a mask.
 */
#include "dproc/mfp/uni/popups/color_adjust_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/owner.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/value_ranges.h"

namespace orbelis::ui {
namespace {

constexpr int kLevels = 256;
// The shell's conversions give hue, lightness and saturation on a scale of 0 to 240, not 0 to 255.
constexpr int kHlsMaximum = 240;
// Passed only when contrast is 0, where ToneTableOf makes no use of the pivot.
constexpr int kDefaultPivot = 128;
constexpr int kLastPivot = 254;

using ToneTable = std::array<uint8_t, kLevels>;

// Where the parts of a picture lie in its bytes.
struct PictureLayout {
    BITMAPINFOHEADER header;
    size_t tableOffset = 0;
    size_t colors = 0;  // entries of the colour table
    size_t pixelOffset = 0;
    size_t stride = 0;
    size_t width = 0;
    size_t height = 0;
};

std::optional<PictureLayout> LayoutOf(std::span<const uint8_t> picture) {
    const ByteReader reader(picture);
    const auto header = reader.At<BITMAPINFOHEADER>(0);
    if (!header || header->biSize < sizeof(BITMAPINFOHEADER) || header->biWidth <= 0 || header->biHeight == 0 ||
        header->biPlanes != 1) {
        return std::nullopt;
    }
    PictureLayout layout{.header = *header, .tableOffset = header->biSize};
    const int bits = header->biBitCount;
    // A count of 0 in the header means a full table, so 8 bits give 256 entries. Above 8 bits the
    // table is taken as empty and the pixels follow the header directly.
    if (bits <= 8) layout.colors = header->biClrUsed != 0 ? header->biClrUsed : size_t{1} << bits;
    layout.width = static_cast<size_t>(header->biWidth);
    // A negative height marks a picture stored from the top down. Widening before abs keeps the
    // smallest 32-bit value from overflowing.
    layout.height = static_cast<size_t>(std::abs(static_cast<int64_t>(header->biHeight)));
    // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, which makes 8
    // units or 32 bytes.
    layout.stride = (layout.width * static_cast<size_t>(bits) + 31) / 32 * 4;
    const uint64_t table = uint64_t{layout.colors} * sizeof(RGBQUAD);
    // The table size is computed in 64 bits and capped before the cast, since a huge colour count
    // would wrap a 32-bit size_t. A capped offset is never used, because the check of the table
    // below fails first.
    layout.pixelOffset = layout.tableOffset + static_cast<size_t>(std::min<uint64_t>(table, picture.size()));
    if (!reader.Holds(layout.tableOffset, table) ||
        !reader.Holds(layout.pixelOffset, uint64_t{layout.stride} * layout.height)) {
        return std::nullopt;
    }
    return layout;
}

RGBQUAD* TableOf(std::span<uint8_t> picture, const PictureLayout& layout) {
    return reinterpret_cast<RGBQUAD*>(picture.data() + layout.tableOffset);
}

uint8_t* RowOf(std::span<uint8_t> picture, const PictureLayout& layout, size_t row) {
    return picture.data() + layout.pixelOffset + row * layout.stride;
}

// The lightness of the HLS model, halfway between the strongest and the weakest channel: 200, 100,
// 50 gives 125.
int Lightness(uint8_t red, uint8_t green, uint8_t blue) {
    return (std::max({red, green, blue}) + std::min({red, green, blue})) / 2;
}

// The level below which half of the pixels lie. A pixel that names no entry of the table counts as black, as do
// those of other depths.
int PivotOf(std::span<uint8_t> picture, const PictureLayout& layout) {
    std::array<uint64_t, kLevels> histogram{};
    const int bits = layout.header.biBitCount;
    const RGBQUAD* table = TableOf(picture, layout);
    for (size_t row = 0; row < layout.height; ++row) {
        const uint8_t* pixels = RowOf(picture, layout, row);
        for (size_t column = 0; column < layout.width; ++column) {
            int level = 0;
            if (bits == 8) {
                const uint8_t index = pixels[column];
                // The table may hold fewer than 256 entries, so an index from the pixels can point
                // past its end.
                if (index < layout.colors) {
                    level = Lightness(table[index].rgbRed, table[index].rgbGreen, table[index].rgbBlue);
                }
            } else if (bits == 24) {
                // Pixels of 24 bits are stored as blue, green, red.
                const uint8_t* pixel = pixels + column * 3;
                level = Lightness(pixel[2], pixel[1], pixel[0]);
            }
            ++histogram[level];
        }
    }
    const uint64_t half = uint64_t{layout.width} * layout.height / 2;
    uint64_t count = 0;
    // The last level is not counted but returned as the fallback, so the pivot stays within 0..254
    // and full contrast still leaves levels 254 and 255 white.
    for (int level = 0; level < kLastPivot; ++level) {
        count += histogram[level];
        if (count > half) return level;
    }
    return kLastPivot;
}

// Negative contrast squeezes the output range towards the pivot, positive contrast narrows the
// input range around it. With pivot 128, contrast -50 maps 0..255 onto 64..191, while +50
// stretches 64..191 over 0..255 and clips what lies outside.
ToneTable ToneTableOf(int pivot, int contrast, int brightness) {
    int low = 0, high = 255, from = 0, to = 255;  // inputs from..to go onto low..high
    if (contrast < 0) {
        low = MulDiv(pivot, -contrast, 100);
        high = 255 - MulDiv(255 - pivot, -contrast, 100);
    } else if (contrast > 0) {
        from = MulDiv(pivot, contrast, 100);
        to = 255 - MulDiv(255 - pivot, contrast, 100);
    }
    ToneTable table{};
    for (int level = 0; level < kLevels; ++level) {
        int out = level;
        // At contrast 100 both input ends meet at the pivot. The scaling would divide by zero, so
        // the table becomes a threshold.
        if (contrast != 0 && to == from) {
            out = level < from ? 0 : 255;
        } else if (contrast != 0) {
            out = std::clamp(low + MulDiv(high - low, level - from, to - from), 0, 255);
        }
        // Brightness is added in levels after the contrast: +100 lifts black to 100 and turns
        // everything from 155 upwards white.
        table[level] = static_cast<uint8_t>(std::clamp(out + brightness, 0, 255));
    }
    return table;
}

// A decrease scales the saturation down, an increase covers part of the way to the maximum: from
// 120, -50 gives 60 and +50 gives 180. The result never drops below 1, even at -100.
int SaturatedHls(int saturation, int change) {
    const int changed =
        change < 0 ? MulDiv(saturation, change + 100, 100) : saturation + MulDiv(kHlsMaximum - saturation, change, 100);
    return std::clamp(changed, 1, kHlsMaximum);
}

using RgbToHls = void(WINAPI*)(COLORREF, WORD*, WORD*, WORD*);
using HlsToRgb = COLORREF(WINAPI*)(WORD, WORD, WORD);

struct HlsFunctions {
    RgbToHls toHls = nullptr;
    HlsToRgb toRgb = nullptr;
};

// Bound by name, and only as a pair.
const HlsFunctions& Hls() {
    static const HlsFunctions functions = [] {
        // The library is not released, because the function pointers kept in the static object
        // must stay valid for later calls.
        const HMODULE library = LoadLibraryW(L"shlwapi.dll");
        if (!library) return HlsFunctions{};
        const auto toHls =
            reinterpret_cast<RgbToHls>(reinterpret_cast<void*>(GetProcAddress(library, "ColorRGBToHLS")));
        const auto toRgb =
            reinterpret_cast<HlsToRgb>(reinterpret_cast<void*>(GetProcAddress(library, "ColorHLSToRGB")));
        return toHls && toRgb ? HlsFunctions{toHls, toRgb} : HlsFunctions{};
    }();
    return functions;
}

// Without the shell's conversions: hue, saturation and value in floating point.
void SaturateHsv(RGBQUAD& entry, int change) {
    const double red = entry.rgbRed, green = entry.rgbGreen, blue = entry.rgbBlue;
    const double value = std::max({red, green, blue});
    const double lowest = std::min({red, green, blue});
    double saturation = value == 0 ? 0 : (value - lowest) / value * 255;
    double hue = 0;
    if (value != lowest) {
        const double span = value - lowest;
        if (value == red) {
            hue = 60 * (green - blue) / span;
        } else if (value == green) {
            hue = 120 + 60 * (blue - red) / span;
        } else {
            hue = 240 + 60 * (red - green) / span;
        }
        if (hue < 0) hue += 360;
    }
    // Value and hue stay as they are. For 200, 100, 100 the saturation is 127.5; +100 raises it to
    // 255 and gives 200, 0, 0, while -100 gives the grey 200, 200, 200.
    saturation += change > 0 ? (255 - saturation) * change / 100 : saturation * change / 100;
    const double s = saturation / 255;
    // The remainder brings a hue of exactly 360, which rounding can produce when 360 is added to a
    // tiny negative hue, back to sector 0.
    const int sector = static_cast<int>(hue / 60) % 6;
    const double fraction = hue / 60 - std::floor(hue / 60);
    const double p = value * (1 - s), q = value * (1 - s * fraction), t = value * (1 - s * (1 - fraction));
    const std::array<std::array<double, 3>, 6> sectors{
        {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}}};
    const auto& rgb = sectors[sector];
    entry.rgbRed = static_cast<uint8_t>(std::clamp(rgb[0], 0.0, 255.0));
    entry.rgbGreen = static_cast<uint8_t>(std::clamp(rgb[1], 0.0, 255.0));
    entry.rgbBlue = static_cast<uint8_t>(std::clamp(rgb[2], 0.0, 255.0));
}

void Saturate(std::span<RGBQUAD> table, int change) {
    const HlsFunctions& hls = Hls();
    for (RGBQUAD& entry : table) {
        if (!hls.toHls) {
            SaturateHsv(entry, change);
            continue;
        }
        WORD hue = 0, lightness = 0, saturation = 0;
        hls.toHls(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue), &hue, &lightness, &saturation);
        const COLORREF color = hls.toRgb(hue, lightness, static_cast<WORD>(SaturatedHls(saturation, change)));
        entry.rgbRed = GetRValue(color);
        entry.rgbGreen = GetGValue(color);
        entry.rgbBlue = GetBValue(color);
    }
}

// The bytes of a bitmap resource; empty when it is missing.
std::vector<uint8_t> PictureBytes(int bitmapId) {
    const HMODULE module = GetImageResourceModule();
    // Type 2 is RT_BITMAP. Such a resource has no file header, so its bytes begin with the
    // BITMAPINFOHEADER that LayoutOf reads.
    const HRSRC found = module ? FindResourceW(module, MAKEINTRESOURCEW(bitmapId), MAKEINTRESOURCEW(2)) : nullptr;
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
    if (!bytes) return {};
    // The copy is needed because the adjustment writes in place and resource memory is not meant
    // to be written.
    return {bytes, bytes + SizeofResource(module, found)};
}

int Divisor(ValueRange range) {
    return std::max(std::abs(range.min), std::abs(range.max));
}

}  // namespace

// In a range of -3..3 the value 2 gives 67. A range of 0..0 gives 0 instead of a division by zero.
int SamplePercent(int value, ValueRange range) {
    const int divisor = Divisor(range);
    return divisor == 0 ? 0 : std::clamp(MulDiv(value, 100, divisor), -100, 100);
}

bool AdjustSamplePicture(std::span<uint8_t> picture, const SampleAdjustment& adjustment) {
    const auto layout = LayoutOf(picture);
    if (!layout) return false;
    const int bits = layout->header.biBitCount;
    const int contrast = std::clamp(adjustment.contrast, -100, 100);
    const int brightness = std::clamp(adjustment.brightness, -100, 100);
    // The pivot has to be measured before any tone is changed. Without contrast the scan over all
    // pixels is skipped.
    const ToneTable tones =
        ToneTableOf(contrast == 0 ? kDefaultPivot : PivotOf(picture, *layout), contrast, brightness);
    const std::span<RGBQUAD> table(TableOf(picture, *layout), layout->colors);
    if (bits == 8) {
        for (RGBQUAD& entry : table) {
            entry.rgbRed = tones[entry.rgbRed];
            entry.rgbGreen = tones[entry.rgbGreen];
            entry.rgbBlue = tones[entry.rgbBlue];
        }
        // Saturation comes after the tones, so it works on colours that are already brightened or
        // clipped.
        if (adjustment.saturation != 0) Saturate(table, std::clamp(adjustment.saturation, -100, 100));
    } else if (bits == 24) {
        for (size_t row = 0; row < layout->height; ++row) {
            uint8_t* pixels = RowOf(picture, *layout, row);
            // All three channels share one tone table, so their order does not matter. The padding
            // at the end of a row is left alone.
            for (size_t byte = 0; byte < layout->width * 3; ++byte) pixels[byte] = tones[pixels[byte]];
        }
    }
    return true;
}

void DrawColorAdjustPreview(int imageId, int maskId, int brightness, int contrast, int saturation,
                            const DRAWITEMSTRUCT& item) {
    std::vector<uint8_t> picture = PictureBytes(imageId);
    const UniqueBitmap mask = LoadPicture(maskId);
    if (picture.empty() || !mask) return;
    const SampleAdjustment adjustment{SamplePercent(brightness, GetBrightnessRange()),
                                      SamplePercent(contrast, GetContrastRange()),
                                      SamplePercent(saturation, CurrentModel().ranges.saturation)};
    // The adjustment changes colours but no sizes, so this layout still holds for the drawing
    // below.
    const auto layout = LayoutOf(picture);
    if (!layout || !AdjustSamplePicture(picture, adjustment)) return;
    const HDC dc = item.hDC;
    const int saved = SaveDC(dc);
    const auto& info = *reinterpret_cast<const BITMAPINFO*>(picture.data());
    // Made after the adjustment, so that the palette carries the changed colours.
    const UniquePalette palette = CreateDibPalette(info);
    HPALETTE previous = nullptr;
    if (palette) {
        previous = SelectPalette(dc, palette.Get(), TRUE);
        RealizePalette(dc);
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    const int width = static_cast<int>(layout->width), height = static_cast<int>(layout->height);
    const int left = item.rcItem.left + (Width(item.rcItem) - width) / 2;
    const int top = item.rcItem.top + (Height(item.rcItem) - height) / 2;
    const auto drawImage = [&] {
        // The image is combined by XOR, and it is drawn once before the mask and once after it.
        // Where the mask is white the two passes cancel out and the background returns; where it
        // is black the background is cleared in between and the second pass leaves the image
        // itself.
        StretchDIBits(dc, left, top, width, height, 0, 0, width, height, picture.data() + layout->pixelOffset, &info,
                      DIB_RGB_COLORS, SRCINVERT);
    };
    drawImage();
    {
        const UniqueDC memory(CreateCompatibleDC(dc));
        const auto selected = SelectInto(memory.Get(), mask.Get());
        // These colours decide how a monochrome mask is expanded: its 0 bits become black and
        // clear the target, its 1 bits become white and keep it.
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        BitBlt(dc, left, top, width, height, memory.Get(), 0, 0, SRCAND);
    }
    drawImage();
    if (palette) {
        // The palette has to leave the device context before its owner deletes it at the end of
        // the function.
        SelectPalette(dc, previous, TRUE);
        RealizePalette(dc);
    }
    RestoreDC(dc, saved);
}

}  // namespace orbelis::ui
