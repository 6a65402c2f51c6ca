// The header and footer settings that the device keeps, as the UI holds them: up to 20 of them, each with the date
// and time format, the texts and the items of its header and of its footer. A job names one of them by number.
//
// They come from the device's answer, a record of a 32-bit count and 20 entries of 1,000 bytes with UTF-8 texts; the
// answer is the device's, so every count is bounded and every text is read within its field, terminated or not.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/model/model_context.h"

namespace orbelis::ui {

inline constexpr size_t kDeviceHeaderFooters = 20;
inline constexpr size_t kDeviceHeaderFooterRecordSize = 4 + kDeviceHeaderFooters * 1000;

struct HeaderFooterSide {
    std::wstring text;  // at most 127 characters
    bool userName = false, dateTime = false, serialNumber = false, jobNumber = false;
};

struct HeaderFooterDetail {
    bool valid = false;  // the device has a setting stored under this number
    std::wstring name;   // at most 31 characters
    uint16_t dateFormat = 0, timeFormat = 0;
    HeaderFooterSide header, footer;
};

// What the sheet knows of the device's settings.
struct DeviceHeaderFooters {
    bool fetched = false;  // an answer came
    bool none = false;     // it said that the device has none
    std::array<HeaderFooterDetail, kDeviceHeaderFooters> details{};
};

// Takes the device's answer: restores the data file's names of the settings, and gives the stored ones the device's
// names (at most 47 characters, marked as the device's).
void ApplyHfeDeviceSettings(ModelContext& model, DeviceHeaderFooters& known, std::span<const uint8_t> record);

// The date and then, after a blank, the time of a detail, as the data file's samples show them; empty when the
// model lacks its date or its time format.
std::wstring FormatHfeDateTime(const ModelContext& model, uint16_t dateFormat, uint16_t timeFormat);

}  // namespace orbelis::ui
