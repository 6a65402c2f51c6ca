#include <gmock/gmock.h>

#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;

TEST(TabFilter, TheTextStandsOnTheFirstTabOfASheetFromItsTray) {
    Workplace workplace;
    Assignments settings = workplace.PutTabSheetAt(L"1", L"Annex");
    const PrintRun run(NumberedJob(2), L"H", workplace.Request(settings));
    ASSERT_EQ(run.Output().PageCount(), 3);
    const StoredPage sheet = run.Output().Page(2);
    EXPECT_GT(sheet.width, kA4Width);
    EXPECT_THAT(sheet.ticket, Optional(AllOf(HasSubstr("PageInputBin"), HasSubstr("PageMediaSize"))));
    const Box text = run.Render(2).Ink().value();
    EXPECT_GT(text.left, kA4Width - 30);
    EXPECT_LT(text.bottom, kA4Height / 3);
    EXPECT_EQ(run.Text()[1].Line("Annex").angle, 90);

    settings.push_back(L"nOrientation=2");
    const Box turned = PrintRun(NumberedJob(2), L"H", workplace.Request(settings)).Render(2).Ink().value();
    EXPECT_NEAR(turned.top, text.left, 2);
    EXPECT_NEAR(turned.right, sheet.height - text.top, 2);

    settings.push_back(L"nDuplex=3");
    EXPECT_EQ(PrintRun(NumberedJob(2), L"H", workplace.Request(settings)).Output().PageCount(), 2);
}

}  // namespace
}  // namespace orbelis::test
