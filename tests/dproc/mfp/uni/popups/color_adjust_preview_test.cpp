// The tone and colour changes of the colour matching samples, on pictures made here.
#include "dproc/mfp/uni/popups/color_adjust_preview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace orbelis::test {
namespace {

// A picture of one row: an 8-bit one with the given table and pixel indexes, or a 24-bit one of the given colours.
std::vector<uint8_t> Picture(int bits, const std::vector<RGBQUAD>& colors, const std::vector<uint8_t>& pixels) {
    const int width = bits == 8 ? static_cast<int>(pixels.size()) : static_cast<int>(colors.size());
    BITMAPINFOHEADER header{.biSize = sizeof header,
                            .biWidth = width,
                            .biHeight = 1,
                            .biPlanes = 1,
                            .biBitCount = static_cast<WORD>(bits),
                            .biClrUsed = bits == 8 ? static_cast<DWORD>(colors.size()) : 0};
    std::vector<uint8_t> bytes(reinterpret_cast<uint8_t*>(&header), reinterpret_cast<uint8_t*>(&header + 1));
    std::vector<uint8_t> row;
    if (bits == 8) {
        for (const RGBQUAD& color : colors) bytes.insert(bytes.end(), {color.rgbBlue, color.rgbGreen, color.rgbRed, 0});
        row = pixels;
    } else {
        for (const RGBQUAD& color : colors) row.insert(row.end(), {color.rgbBlue, color.rgbGreen, color.rgbRed});
    }
    row.resize((row.size() + 3) / 4 * 4);
    bytes.insert(bytes.end(), row.begin(), row.end());
    return bytes;
}

RGBQUAD Gray(uint8_t level) {
    return {level, level, level, 0};
}

const RGBQUAD* Table(const std::vector<uint8_t>& picture) {
    return reinterpret_cast<const RGBQUAD*>(picture.data() + sizeof(BITMAPINFOHEADER));
}

TEST(ColorAdjustPreview, TheValuesCountInPercentOfTheirRange) {
    EXPECT_EQ(ui::SamplePercent(9, {-9, 9}), 100);
    EXPECT_EQ(ui::SamplePercent(-3, {-3, 3}), -100);
    EXPECT_EQ(ui::SamplePercent(1, {-9, 9}), 11);
    EXPECT_EQ(ui::SamplePercent(12, {-9, 9}), 100);
}

TEST(ColorAdjustPreview, BrightnessAndContrastMoveEveryLevel) {
    struct Case {
        ui::SampleAdjustment adjustment;
        std::vector<uint8_t> levels, expected;
    };
    for (const Case& c : {
             Case{{.brightness = 100}, {0, 100, 155, 200}, {100, 200, 255, 255}},
             Case{{.brightness = -100}, {0, 100, 155, 200}, {0, 0, 55, 100}},
             Case{{.brightness = 11}, {0, 250}, {11, 255}},
             // Half the pixels lie below 128: all of those become black and the others white.
             Case{{.contrast = 100}, {100, 127, 128, 200}, {0, 0, 255, 255}},
             // With no level above half of the pixels the pivot is 254, where a full reduction puts everything.
             Case{{.contrast = -100}, {0, 255}, {254, 254}},
         }) {
        std::vector<RGBQUAD> table;
        std::vector<uint8_t> pixels;
        for (const uint8_t level : c.levels) {
            pixels.push_back(static_cast<uint8_t>(table.size()));
            table.push_back(Gray(level));
        }
        std::vector<uint8_t> picture = Picture(8, table, pixels);
        ASSERT_TRUE(ui::AdjustSamplePicture(picture, c.adjustment));
        for (size_t index = 0; index < c.expected.size(); ++index) {
            EXPECT_EQ(Table(picture)[index].rgbGreen, c.expected[index]) << index;
        }
    }
}

TEST(ColorAdjustPreview, SaturationTurnsAPaletteGreyAndLeavesTrueColour) {
    const RGBQUAD red{0, 0, 255, 0};
    std::vector<uint8_t> palette = Picture(8, {red}, {0});
    ASSERT_TRUE(ui::AdjustSamplePicture(palette, {.saturation = -100}));
    const RGBQUAD grey = Table(palette)[0];
    // The least saturation that the shell's conversion keeps is 1 of 240.
    EXPECT_LE(std::abs(grey.rgbRed - grey.rgbBlue), 4);
    EXPECT_LE(std::abs(grey.rgbRed - grey.rgbGreen), 4);

    std::vector<uint8_t> trueColour = Picture(24, {red}, {});
    const std::vector<uint8_t> before = trueColour;
    ASSERT_TRUE(ui::AdjustSamplePicture(trueColour, {.saturation = -100}));
    EXPECT_EQ(trueColour, before);
}

// What the header says is never read beyond the bytes; a pixel that names no entry counts as black.
TEST(ColorAdjustPreview, ReadsNothingBeyondThePicture) {
    std::vector<uint8_t> picture = Picture(8, {Gray(200), Gray(200)}, {0, 1, 7, 250});
    EXPECT_TRUE(ui::AdjustSamplePicture(picture, {.contrast = 50}));
    auto& header = *reinterpret_cast<BITMAPINFOHEADER*>(picture.data());
    header.biClrUsed = 5000;
    EXPECT_FALSE(ui::AdjustSamplePicture(picture, {.brightness = 10}));
    header.biClrUsed = 2;
    header.biHeight = 100;
    EXPECT_FALSE(ui::AdjustSamplePicture(picture, {.brightness = 10}));
    header.biHeight = 1;
    header.biSize = 4000;
    EXPECT_FALSE(ui::AdjustSamplePicture(picture, {.brightness = 10}));
    std::vector<uint8_t> cut(picture.begin(), picture.begin() + 20);
    EXPECT_FALSE(ui::AdjustSamplePicture(cut, {.brightness = 10}));
}

}  // namespace
}  // namespace orbelis::test
