// The numbers that the data files write as text. Nothing here fails: a text without the expected
// number gives 0, except where a function says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orbelis {

/// Blanks, an optional sign, then digits up to the first other character.
std::int32_t ParseDecimal(std::string_view text);

/// The first run of digits; a sign before it is ignored.
std::int32_t ParseFirstNumber(std::string_view text);

/// The number in a rule. The first digit behind a decimal point is added to what stands before it.
std::int32_t ParseSignedValueText(std::string_view text);

/// The first two runs of digits; nothing for a run that the text lacks, so that the caller keeps its value.
std::array<std::optional<std::uint16_t>, 2> ParseTwoNumbers(std::string_view text);

/// The n of "TYPEn" in any case, for n from 1 to 255 without leading zeros.
std::int32_t ParseTypeNumber(std::string_view text);

/// Whether the text is not empty and all printable ASCII.
bool IsPrintableText(std::string_view text);

}  // namespace orbelis
