// What the keys of a USB status reply mean: the option each feature takes and the media of each tray. Both table
// generations are written as one: every row and candidate says whether the plain tables, the series tables (of models
// in MIB-merge mode) or both have it, and which series it serves.
#pragma once

#include <span>
#include <string_view>

namespace orbelis::usb {

enum class Generation { Both, PlainOnly, SeriesOnly };

/// Series marks of the series tables; an empty mark serves every series.
inline constexpr std::string_view kSeriesA = "seriesname_a", kSeriesB = "seriesname_b", kCommon = "seriescommon";

struct StatusCondition {
    std::string_view key;
    std::string_view value;
};

/// Every candidate of these tables tests one key at most.
struct OptionCandidate {
    std::string_view series;
    StatusCondition condition;  ///< an empty key: the default, taken as it is reached
    std::string_view option;
    Generation generation = Generation::Both;
};

struct OptionRow {
    std::string_view feature;
    std::span<const OptionCandidate> candidates;
    Generation generation = Generation::Both;
};

struct ValueEntry {
    std::string_view series;
    std::string_view value;  ///< empty: any
    std::string_view keyword;
};

struct TypeEntry {
    std::string_view series;
    std::string_view type;
    std::string_view color;       ///< empty: any
    std::string_view secondSide;  ///< empty: any
    std::string_view keyword;
};

struct TrayRow {
    std::string_view tray;
    int number;  ///< n of the keys "TRAYnPAPERSIZE" ...
};

std::span<const OptionRow> OptionRows();
std::span<const TrayRow> TrayRows();
std::span<const ValueEntry> SizeMap();
std::span<const ValueEntry> OrientationMap();
std::span<const TypeEntry> TypeMap();
std::span<const ValueEntry> WeightMap();
std::span<const ValueEntry> ColorMap();
std::span<const ValueEntry> HoleMap();

}  // namespace orbelis::usb
