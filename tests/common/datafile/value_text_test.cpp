#include "common/datafile/value_text.h"

#include <gmock/gmock.h>

namespace orbelis::test {
namespace {

TEST(ValueText, Numbers) {
    const struct {
        const char* text;
        int decimal;
        int first;
        int second;
        int type;
    } cases[] = {
        {"", 0, 0, 0, 0},        {"  -12x", -12, 12, 0, 0}, {"\t5", 0, 5, 0, 0},         {"+12,345", 12, 12, 345, 0},
        {"PS3/XL2", 0, 3, 2, 0}, {"TYPE1", 0, 1, 0, 1},     {"type255", 0, 255, 0, 255}, {"TYPE256", 0, 256, 0, 0},
        {"TYPE01", 0, 1, 0, 0},  {"TYPE", 0, 0, 0, 0},      {"TYPE2 ", 0, 2, 0, 0},      {"TYPE+2", 0, 2, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(ParseDecimal(test.text), test.decimal);
        EXPECT_EQ(ParseFirstNumber(test.text), test.first);
        EXPECT_THAT(ParseTwoNumbers(test.text), testing::ElementsAre(test.first, test.second));
        EXPECT_EQ(ParseTypeNumber(test.text), test.type);
    }
}

TEST(ValueText, RuleValuesMaySignAndCarryOneDecimal) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {"-42", -42}, {"1.5", 6}, {"-1.59", -6}, {"3.", 3}, {"", 0}, {"x", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseSignedValueText(text), value) << text;
}

}  // namespace
}  // namespace orbelis::test
