// The inks of every picture, and the one palette of the 8-bit files.
//
// Each layer that a test may look for has an ink of its own, so that one pixel names the layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace orbelis::pictures {

enum class Ink : uint8_t {
    Clear,  // the background shows
    White,
    Black,
    // The machine of the printer view
    Outline,
    Case,
    Dark,
    Screen,
    Lit,
    LitOutline,
    // Sheets and what is printed on them
    Paper,
    PaperEdge,
    Shadow,
    TextLine,
    Picture,
    Cover,
    // Finishing
    Staple,
    Hole,
    Margin,
    Binding,
    Fold,
    // Signs
    Stop,
    Notice,
    Info,
    Mark,
    Arrow,
    Button,
    // Process and spot colours
    Cyan,
    Magenta,
    Yellow,
    Red,
    Green,
    Blue,
    Orange,
    Sky,
    Grass,
    Skin,
    // The page preview
    Tile,
    Grain,
    PageTitle,
    Chart,
    PageFrame,
    Divider,
    PageNumber,
    Overlay,
    MarginBand,
    MarginHatch,
    MarginLine,
    Side,
    SideGrey,
    BookletEdge,
    Spine,
    Seam,
    Count
};

struct Rgb {
    uint8_t red, green, blue;

    constexpr uint32_t Word() const { return uint32_t(red) << 16 | uint32_t(green) << 8 | blue; }
    constexpr Rgb Grey() const {
        const auto level = static_cast<uint8_t>((30 * red + 59 * green + 11 * blue) / 100);
        return {level, level, level};
    }
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kInks[] = {
    {0, 0, 0},        // Clear: black in an image, so that it leaves the background alone
    {255, 255, 255},  // White
    {0, 0, 0},        // Black
    {80, 86, 94},     // Outline
    {230, 232, 235},  // Case
    {124, 132, 142},  // Dark
    {168, 212, 240},  // Screen
    {60, 180, 90},    // Lit
    {20, 100, 45},    // LitOutline
    {254, 254, 254},  // Paper
    {96, 104, 116},   // PaperEdge
    {150, 156, 166},  // Shadow
    {140, 150, 168},  // TextLine
    {110, 150, 200},  // Picture
    {120, 170, 230},  // Cover
    {72, 72, 84},     // Staple
    {20, 20, 20},     // Hole
    {250, 206, 140},  // Margin
    {214, 120, 40},   // Binding
    {200, 60, 160},   // Fold
    {214, 36, 36},    // Stop
    {250, 196, 20},   // Notice
    {40, 110, 210},   // Info
    {226, 40, 40},    // Mark
    {30, 120, 60},    // Arrow
    {234, 236, 240},  // Button
    {0, 174, 239},    // Cyan
    {236, 0, 140},    // Magenta
    {255, 236, 0},    // Yellow
    {230, 30, 40},    // Red
    {0, 160, 70},     // Green
    {20, 60, 190},    // Blue
    {248, 140, 20},   // Orange
    {150, 200, 245},  // Sky
    {110, 176, 70},   // Grass
    {240, 196, 160},  // Skin
    {62, 76, 98},     // Tile
    {70, 85, 108},    // Grain
    {50, 100, 200},   // PageTitle
    {210, 60, 50},    // Chart
    {1, 1, 1},        // PageFrame
    {30, 30, 30},     // Divider
    {10, 10, 10},     // PageNumber
    {200, 200, 204},  // Overlay
    {150, 185, 240},  // MarginBand
    {40, 90, 200},    // MarginHatch
    {120, 160, 230},  // MarginLine
    {30, 110, 230},   // Side
    {90, 90, 90},     // SideGrey
    {64, 64, 64},     // BookletEdge
    {190, 150, 100},  // Spine
    {176, 176, 180},  // Seam
};
static_assert(std::size(kInks) == static_cast<size_t>(Ink::Count));

constexpr Rgb ColourOf(Ink ink) {
    return kInks[static_cast<size_t>(ink)];
}

}  // namespace orbelis::pictures
