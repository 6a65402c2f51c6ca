// The two series of this family that the device queries tell apart by the printer's hardware ID, when the model's
// data file sets "DDPROC_MIBMerge": one table for the USB status and for the device-communication library.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orbelis {

struct DeviceSeries {
    std::wstring_view hardwareId;
    std::string_view statusName;                   ///< as the USB status tables name it
    uint32_t bit;                                  ///< as the tables of the device-communication library mark it
    std::array<std::string_view, 3> statusModels;  ///< the MODEL values of its USB status
};

inline constexpr DeviceSeries kDeviceSeries[] = {
    {L"USBPRINT\\OrbelisT41Ser52A7", "seriesname_a", 1, {"T41", "T32", "T23"}},
    {L"USBPRINT\\OrbelisR14Ser3E9B", "seriesname_b", 2, {"R14", "R05", "R96"}},
};

/// The printer's hardware ID: "PnPData"\"HardwareID" when it fits 128 bytes, else its driver's (shorter than 64
/// characters); empty when there is none.
std::wstring SeriesHardwareId(HANDLE printer);

/// The series whose hardware ID is the printer's, in any case; null for none.
const DeviceSeries* SeriesOfPrinter(HANDLE printer);

}  // namespace orbelis
