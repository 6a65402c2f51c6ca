// The sample pictures of the colour matching page: a picture of VELDRW_R with its tones and colours changed as a
// brightness, contrast or saturation would change them.
//
// The adjustment works on a copy of the picture's bytes, as the resource holds them: the header, the colour table
// and the rows. It reads nothing beyond them, whatever the header says.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "common/model/model_ranges.h"

namespace orbelis::ui {

// Each from -100 to 100.
struct SampleAdjustment {
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;
};

// A value as a percentage of the larger bound of its range, within -100..100.
int SamplePercent(int value, ValueRange range);

// Adjusts a picture of 8 bits (its colour table) or 24 bits (its pixels); leaves other depths as they are. False,
// with nothing changed, when the header or the sizes that it gives do not fit the bytes.
bool AdjustSamplePicture(std::span<uint8_t> picture, const SampleAdjustment& adjustment);

// Draws the adjusted image through its mask, unscaled and centred in the item; nothing when either bitmap is
// missing. The values are those of the settings, each in its own range.
void DrawColorAdjustPreview(int imageId, int maskId, int brightness, int contrast, int saturation,
                            const DRAWITEMSTRUCT& item);

}  // namespace orbelis::ui
