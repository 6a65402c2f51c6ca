// What the printer view shows: the UI library fills it, the device library draws it.
#pragma once

#include <cstdint>

#include "common/model/capabilities/device_options.h"

namespace orbelis {

#pragma pack(push, 1)
struct PrinterViewInfo {
    uint8_t withSettings;  // else only what is installed
    const DeviceOptionList* options;
    const DevOption* devOption;
    char inputTray[32];  // its keyword
    uint32_t reserved41[2];
    uint32_t bin272, bin274, bin276;  // by the output bin's code
    uint32_t reserved61[7];
    uint32_t centerStaple;
    uint32_t inserterCover1, inserterCover2;
    uint32_t reserved101;
    uint32_t fold4, fold5;  // by the fold mode
    uint32_t reserved113[5];
    uint32_t fold1, fold2;
    uint32_t reserved141[7];
    uint32_t fold18, fold19, fold20, fold21;
};
#pragma pack(pop)
static_assert(sizeof(PrinterViewInfo) == 185);

}  // namespace orbelis
