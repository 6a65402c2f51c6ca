#include <gmock/gmock.h>

#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using namespace testing;

std::string Ticket(const std::string& target, const char* function = "Driver") {
    return TicketBuilder::A4Job()
        .Set(Feature("JobQVdmPrintWithBlackForFilter", "ON")
                 .With(Feature("JobQVdmPrintWithBlackTargetForFilter", target)))
        .Set(Property("QVdmPrintWithBlack", function))
        .Xml();
}

TEST(BlackFilter, EveryColourButWhiteBecomesBlack) {
    const std::pair<std::string, std::string> cases[] = {
        {"#FF0000", "#FF000000"},
        {"#8000ff00", "#80000000"},
        {"#ffffff", "#ffffff"},
        {"sc#0.5,0.2,0.3,0.4", "sc#0.50,0.00,0.00,0.00"},
        {"sc#1,1,1", "sc#1,1,1"},
        {"ContextColor /p.icc 1,0.2,0,0,0", "ContextColor /p.icc 1.00,0.00,0.00,0.00,1.00"},
        {"ContextColor /p.icc 1,0.2,0,0,0,0.7", "ContextColor /p.icc 1,0.2,0,0,0,0.7"},
        {"#F00", "#F00"},
    };
    std::vector<TestPage> pages;
    for (const auto& colours : cases) {
        pages.push_back(Page(Rectangle(0, 0, 9, 9, colours.first)));
        pages.back().resources.push_back({"/p.icc", "application/vnd.ms-color.iccprofile", "profile"});
    }
    const PrintRun run(JobOf(pages, Ticket("TextAndGraphics")), L"M");
    int page = 0;
    for (const auto& colours : cases)
        EXPECT_THAT(run.Output().Page(++page).markup, HasSubstr('"' + colours.second + '"'));
}

TEST(BlackFilter, ReachesSharedDictionariesOnlyWhenAskedForGraphics) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../r.dict"/></FixedPage.Resources>)" +
                         Rectangle(0, 0, 99, 99, "{StaticResource red}"));
    page.resources.push_back(Dictionary("/D/r.dict", R"(<SolidColorBrush x:Key="red" Color="#FF0000"/>)"));
    const auto colour = [&](const std::string& ticket) {
        return PrintRun(JobOf({page, page}, ticket), L"M").Render(2).At(50, 50);
    };
    EXPECT_EQ(colour(Ticket("TextAndGraphics")), kBlack);
    for (const std::string& ticket : {Ticket("Text"), Ticket("All"), Ticket("TextAndGraphics", "Printer")}) {
        EXPECT_EQ(colour(ticket), 0xFF0000u);
    }
}

}  // namespace
}  // namespace orbelis::test
