/*
 * Runs short texts through the parsers for numbers in values, several parsers on one row, so that
 * their differences show.
 */
#include "common/datafile/value_text.h"

#include <gmock/gmock.h>

namespace orbelis::test {
namespace {

TEST(ValueText, Numbers) {
    // ParseDecimal skips spaces but not a tab and keeps the sign, while ParseFirstNumber takes the
    // first digits anywhere without it: the row with -12x gives -12 and 12. A type number runs
    // from 1 to 255, with no leading zero, sign or trailing text.
    const struct {
        const char* text;
        int decimal;
        int first;
        int second;  // -1: a missing number, which leaves the output as it was
        int type;
    } cases[] = {
        {"", 0, 0, -1, 0},       {"  -12x", -12, 12, -1, 0}, {"\t5", 0, 5, -1, 0},         {"+12,345", 12, 12, 345, 0},
        {"PS3/XL2", 0, 3, 2, 0}, {"TYPE1", 0, 1, -1, 1},     {"type255", 0, 255, -1, 255}, {"TYPE256", 0, 256, -1, 0},
        {"TYPE01", 0, 1, -1, 0}, {"TYPE", 0, 0, -1, 0},      {"TYPE2 ", 0, 2, -1, 0},      {"TYPE+2", 0, 2, -1, 0},
        {"1,0", 1, 1, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(ParseDecimal(test.text), test.decimal);
        EXPECT_EQ(ParseFirstNumber(test.text), test.first);
        const auto two = ParseTwoNumbers(test.text);
        EXPECT_EQ(two[0].has_value(),
                  std::string_view(test.text).find_first_of("0123456789") != std::string_view::npos);
        EXPECT_EQ(two[0].value_or(0), test.first);
        EXPECT_EQ(two[1] ? int{*two[1]} : -1, test.second);
        EXPECT_EQ(ParseTypeNumber(test.text), test.type);
    }
}

TEST(ValueText, RuleValuesMaySignAndCarryOneDecimal) {
    // The first decimal digit is added to the whole part before the sign applies, so -1.59 gives
    // -(1 + 5) = -6.
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {"-42", -42}, {"1.5", 6}, {"-1.59", -6}, {"3.", 3}, {"", 0}, {"x", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseSignedValueText(text), value) << text;
}

}  // namespace
}  // namespace orbelis::test
