/*
 * Converts lengths between whole-number units and turns them into text and back. One table
 * describes the units, and the functions here draw on it directly or through each other. Products
 * are formed in 64 bits and brought back into the range of int at the end.
 */
#include "dproc/mfp/uni/frame/units.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "base/format.h"
#include "base/text.h"

namespace orbelis::ui {
namespace {

struct UnitFacts {
    // In this measure the sizes of all units are whole numbers, a thousandth of an inch being 254.
    // A size of 0 marks a plain number.
    int size;  // in 0.1 micrometres
    int decimals;
    int stepsPerWhole;
    std::wstring_view name;
};

// Indexed by Unit, so the rows must keep the order of that enumeration.
constexpr UnitFacts kUnits[] = {
    {0, 0, 1, L""}, {10000, 0, 1, L"mm "}, {1000, 1, 10, L"mm "}, {2540, 2, 100, L"inch "}, {254, 3, 1000, L"inch "},
};

const UnitFacts& FactsOf(Unit unit) {
    // A negative code turns into a huge index, so the one comparison below catches it too.
    const auto index = static_cast<size_t>(unit);
    return kUnits[index < std::size(kUnits) ? index : 0];
}

bool IsLength(Unit unit) {
    return FactsOf(unit).size != 0;
}

int Saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Gives -1 past the end as well, which lets the parser's loops run without a bounds test of their
// own.
int DigitAt(std::wstring_view text, size_t index) {
    return index < text.size() && text[index] >= L'0' && text[index] <= L'9' ? text[index] - L'0' : -1;
}

}  // namespace

int DecimalsOf(Unit unit) {
    return FactsOf(unit).decimals;
}

std::wstring FormatValue(int value, Unit unit) {
    const UnitFacts& facts = FactsOf(unit);
    if (facts.decimals == 0) return std::to_wstring(value);
    // The sign is written separately, because the whole part of -5 tenths is 0 and would lose it.
    const int64_t magnitude = std::llabs(value);
    // The leading 1 keeps the fraction's zeros.
    const std::wstring fraction = std::to_wstring(facts.stepsPerWhole + magnitude % facts.stepsPerWhole).substr(1);
    return Format(L"%s%d.%s", value < 0 ? L"-" : L"", magnitude / facts.stepsPerWhole, fraction.c_str());
}

int ParseValueByUnit(Unit unit, std::wstring_view text) {
    size_t at = std::min(text.find_first_not_of(L' '), text.size());
    const bool negative = text.substr(at).starts_with(L'-');
    if (negative || text.substr(at).starts_with(L'+')) ++at;

    int64_t magnitude = 0;
    // Limited at each digit, so that a long row of digits cannot overflow.
    for (; DigitAt(text, at) >= 0; ++at) magnitude = Saturate(magnitude * 10 + DigitAt(text, at));
    const std::wstring_view fraction = text.substr(at).starts_with(L'.') ? text.substr(at + 1) : L"";
    // Missing decimals count as 0 and surplus ones are ignored: in tenths, "5" gives 50 and
    // "12.34" gives 123.
    for (int place = 0; place < DecimalsOf(unit); ++place) {
        magnitude = magnitude * 10 + std::max(DigitAt(fraction, place), 0);
    }
    return Saturate(negative ? -magnitude : magnitude);
}

int GetMaxDigitCount(ValueRange range, Unit unit) {
    return static_cast<int>(std::max(FormatValue(range.min, unit).size(), FormatValue(range.max, unit).size()));
}

std::wstring FormatRange(ValueRange range, Unit unit) {
    return Format(L"%s[%s...%s]", FactsOf(unit).name, FormatValue(range.min, unit).c_str(),
                  FormatValue(range.max, unit).c_str());
}

int ConvertRangeValue(int value, Unit from, Unit to, Rounding rounding) {
    if (!IsLength(from) || !IsLength(to)) return value;
    if (from == Unit::TenthMm && to == Unit::Millimetre) rounding = Rounding::Nearest;
    const int divisor = FactsOf(to).size;
    // Up means towards the greater number, which for a negative value is towards zero. In
    // hundredths of an inch, 500 tenths give 197 rounded up and 196 rounded down, but -500 give
    // -196 and -197.
    const bool awayFromZero = (rounding == Rounding::Up) == (value >= 0);
    const int bias = rounding == Rounding::Nearest ? divisor / 2 : awayFromZero ? divisor - 1 : 0;
    const int64_t magnitude = (std::llabs(value) * FactsOf(from).size + bias) / divisor;
    return Saturate(value < 0 ? -magnitude : magnitude);
}

ValueRange ConvertRange(ValueRange range, Unit from, Unit to) {
    return {ConvertRangeValue(range.min, from, to, Rounding::Up),
            ConvertRangeValue(range.max, from, to, Rounding::Down)};
}

std::wstring FormatValueByUnit(int value, Unit from, Unit to) {
    if (IsLength(from) != IsLength(to)) return {};
    // The bound that an edit is clamped to, written back: a step that is not an exact multiple adds
    // half the divisor, but into and out of thousandths of an inch, and divides the signed value, truncating toward
    // zero. So the least of a range below zero, such as an image shift's, is not pushed further out than it is.
    const auto convert = [](int64_t length, Unit source, Unit target) {
        const int size = FactsOf(source).size, divisor = FactsOf(target).size;
        if (size % divisor == 0) return length * (size / divisor);
        const bool mils = source == Unit::ThousandthInch || target == Unit::ThousandthInch;
        // From tenths to whole millimetres, 55 becomes 6 but -55 becomes -5, since the half is
        // added to the signed product.
        return (length * size + (mils ? 0 : divisor / 2)) / divisor;
    };
    if (!IsLength(from)) return FormatValue(value, to);
    return FormatValue(Saturate(convert(convert(value, from, Unit::TenthMm), Unit::TenthMm, to)), to);
}

}  // namespace orbelis::ui
