// Lengths as the settings keep them, whole numbers of a fixed unit, and as the user types them.
#pragma once

#include <string>
#include <string_view>

#include "common/model/model_ranges.h"
#include "common/paper/length_units.h"

namespace orbelis::ui {

// The values are the codes that other libraries pass; any other code is a plain number too.
enum class Unit { Plain, Millimetre, TenthMm, HundredthInch, ThousandthInch };

constexpr bool IsInch(Unit unit) {
    return unit == Unit::HundredthInch || unit == Unit::ThousandthInch;
}

int DecimalsOf(Unit unit);

// "-0.5" for -5 tenths of a millimetre.
std::wstring FormatValue(int value, Unit unit);

// Reads as far as the text is a number, and drops the decimals that the unit does not have.
int ParseValueByUnit(Unit unit, std::wstring_view text);

// The length of the longer bound's text.
int GetMaxDigitCount(ValueRange range, Unit unit = Unit::Plain);

// "mm [0.0...50.0]", "inch [0.00...1.96]" or "[1...999]".
std::wstring FormatRange(ValueRange range, Unit unit);

enum class Rounding { Nearest, Up, Down };

// A plain number is not converted, and tenths always become the nearest whole millimetre.
int ConvertRangeValue(int value, Unit from, Unit to, Rounding rounding);

// Rounds inwards, so that the result admits nothing that the range excludes.
ValueRange ConvertRange(ValueRange range, Unit from, Unit to);

// A bound as the text of an edit, by way of tenths of a millimetre. Empty when only one of the units is plain.
std::wstring FormatValueByUnit(int value, Unit from, Unit to);

}  // namespace orbelis::ui
