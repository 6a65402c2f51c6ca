// What the printer view shows: the UI library fills it, the device library draws it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/model/capabilities/device_options.h"

namespace orbelis {

#pragma pack(push, 1)
struct PrinterViewInfo {
    uint8_t withSettings;  // else only what is installed
    const DeviceOptionList* options;
    const DevOption* devOption;
    char inputTray[32];  // its keyword
    // By the output bin's code, and then the finishing; each is 1 when it holds.
    uint32_t bin258, bin271, bin272, bin274, bin276, bin273, bin275, bin277, bin278, bin279, bin280, bin281;
    uint32_t centerStaple;
    uint32_t inserterCover1, inserterCover2;
    uint32_t fold3, fold4, fold5, fold6;  // by the fold mode, only while folding
    uint32_t trim;
    uint32_t fold15, fold13, fold14, fold1, fold2, fold7, fold8, fold9, fold10, fold11, fold12;
    uint32_t folding;
    uint32_t fold18, fold19, fold20, fold21;
};
#pragma pack(pop)
static_assert(sizeof(PrinterViewInfo) == 185);
static_assert(offsetof(PrinterViewInfo, bin258) == 41 && offsetof(PrinterViewInfo, centerStaple) == 89);
static_assert(offsetof(PrinterViewInfo, trim) == 117 && offsetof(PrinterViewInfo, folding) == 165);

}  // namespace orbelis
