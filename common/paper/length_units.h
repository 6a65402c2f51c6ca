// Conversions between the units of paper and printer. A mil is a thousandth of an inch. Stored values and tickets rely
// on these very roundings.
#pragma once

#include <cstdint>

namespace orbelis {

constexpr int ConvertMetricToInch(int tenthMm) {
    return static_cast<int>((tenthMm * int64_t{1000} + 127) / 254);
}

constexpr int MilToTenthMmRound(int mils) {
    return static_cast<int>((mils * int64_t{254} + 500) / 1000);
}

constexpr int TenthMmToMilCeil(int tenthMm) {
    return (tenthMm * 1000 + 253) / 254;
}

constexpr int MmToMilCeil(int millimetres) {
    return (millimetres * 10000 + 253) / 254;
}

constexpr int MmToMilRound(int millimetres) {
    return (millimetres * 10000 + 127) / 254;
}

constexpr int MilToTenthMmCeil(int mils) {
    return (mils * 254 + 999) / 1000;
}

constexpr int MilToMmCeil(int mils) {
    return (mils * 254 + 9999) / 10000;
}

constexpr int MilToMmRound(int mils) {
    return (mils * 254 + 5000) / 10000;
}

/// Halves round up; 0 unless both are positive.
constexpr int MicronsToDots(int64_t microns, int dpi) {
    constexpr int kMicronsPerInch = 25400;
    return microns > 0 && dpi > 0 ? static_cast<int>((microns * dpi + kMicronsPerInch / 2) / kMicronsPerInch) : 0;
}

constexpr int MmHundredthsToDots(int length, int dpi) {
    return MicronsToDots(length * int64_t{10}, dpi);
}

}  // namespace orbelis
