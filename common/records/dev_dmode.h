// DevDMode: a printer's device settings, as the device library exchanges them with outside callers.
#pragma once

#include <cstdint>

#include "common/records/dev_option.h"

namespace orbelis {

/// In 1/10,000.
struct Chromaticity {
    int32_t x, y, luminance;
};

/// Laid out as the system's COLORINFO. A new one describes our toners.
struct DeviceColorInfo {
    Chromaticity red{6810, 3050, 0};
    Chromaticity green{2260, 6550, 0};
    Chromaticity blue{1810, 500, 0};
    Chromaticity cyan{2000, 2450, 65534};
    Chromaticity magenta{5210, 2100, 0};
    Chromaticity yellow{4750, 5100, 0};
    Chromaticity alignmentWhite{3324, 3474, 10000};
    int32_t gamma[3] = {10000, 10000, 10000};
    int32_t dyeImpurities[6] = {1422, 952, 787, 495, 324, 248};
};

struct DevDMode {
    uint32_t header[3] = {2, 7, 0};
    DeviceColorInfo colorInfo;
    DevOption devOption{};
    uint8_t reserved6808[144]{};
};
static_assert(sizeof(DevDMode) == 6952);

}  // namespace orbelis
