// The colour-profile requests of VELDRW_D that the dialogs call (ordinals 22, 27 and 28); bind them through
// common/exports/sibling.h. What a request returns is the caller's, to be freed with MIB_FreeProfileInfo.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace orbelis {

#pragma pack(push, 1)
/// One profile that the device holds. The texts are in the ANSI code page.
struct MibProfileItem {
    char szProfileName[128];
    char szFileName[128];
    char szLocation[32];  // the keyword of a "Prof_Location" option
    uint32_t dwValue;
};

/// The device's profiles of each kind.
struct MibProfileLists {
    uint32_t rgbCount;
    MibProfileItem* rgb;
    uint32_t simulationCount;
    MibProfileItem* simulation;
    uint32_t destinationCount;
    MibProfileItem* destination;
};
#pragma pack(pop)

static_assert(sizeof(MibProfileItem) == 292);
static_assert(offsetof(MibProfileItem, dwValue) == 288);
static_assert(sizeof(MibProfileLists) == 24);
static_assert(offsetof(MibProfileLists, destination) == 20);

}  // namespace orbelis

extern "C" {

/// Whether the device at `address` is a model of the family.
BOOL WINAPI MIB_IsModelOK(const char* address, const char* community);

/// Null when the device does not answer.
orbelis::MibProfileLists* WINAPI MIB_ProfileRequest(const char* address, const char* community);
void WINAPI MIB_FreeProfileInfo(orbelis::MibProfileLists* lists);
}
