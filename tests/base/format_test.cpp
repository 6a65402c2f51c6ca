#include "base/format.h"

#include <gtest/gtest.h>

#include "base/guard.h"

namespace orbelis {
namespace {

TEST(Format, ConvertsAsPrintfDoes) {
    EXPECT_EQ(Format("%d|%5d|%-5d|%05d|%+d|%.3d|%ld", -7, 42, 42, -42, 1, 5, 9), "-7|   42|42   |-0042|+1|005|9");
    EXPECT_EQ(Format("%08X %x %u", E_FAIL, 255, -1), "80004005 ff 4294967295");
    EXPECT_EQ(Format("%f %.2f %6.1f %.0f", 0.5, -1.005, 12.34, 3), "0.500000 -1.00   12.3 3");
    EXPECT_EQ(Format(L"%s %s %.2s %c 100%%", L"wide", std::string("narrow"), "cut", L'x'), L"wide narrow cu x 100%");
    EXPECT_EQ(Format(Format(L"%%.%df", 2), 1.0), L"1.00");
}

TEST(Format, RefusesAFormatThatDoesNotFitItsArguments) {
    for (const char* format : {"%s", "%n", "%p", "%d %d", "%", "%*d", "%999999999999d", "%.513f", "%1$d"}) {
        EXPECT_EQ(TryFormat(format, 1), std::nullopt) << format;
    }
    EXPECT_EQ(TryFormat("%d", "text"), std::nullopt);
    EXPECT_EQ(GuardResult([] { Format("%s", 1); }), E_INVALIDARG);
}

}  // namespace
}  // namespace orbelis
