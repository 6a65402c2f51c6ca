/*
 * Prints pages with coloured text, shapes and shared dictionaries under tickets that ask for black
 * in different ways. Some tests compare the markup that comes out, others render the page and look
 * at its pixels, and the rest check whether the job fails. The ticket helper sets the target, who
 * blackens and whether the feature is on, so that a test can vary one of them at a time.
 */
#include <gmock/gmock.h>

#include <regex>

#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using namespace testing;

// Without a function, the ticket does not say who blackens.
std::string Ticket(const std::string& target, const char* function = "Driver", const char* option = "ON") {
    TicketBuilder ticket = TicketBuilder::A4Job();
    // The target is nested in the feature that switches blackening on or off, while the function
    // is a property of its own.
    ticket.Set(Feature("JobQVdmPrintWithBlackForFilter", option)
                   .With(Feature("JobQVdmPrintWithBlackTargetForFilter", target)));
    if (function) ticket.Set(Property("QVdmPrintWithBlack", function));
    return ticket.Xml();
}

// Whether anything within the box has a hue: black text drawn with smoothing has only greys.
bool HasHue(const Picture& picture, const Box& box) {
    // The right and bottom edges are left out, and fractions are cut off.
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
            const unsigned colour = picture.At(x, y);
            // Red is not masked, so this relies on a pixel having nothing above its 24 bits of
            // colour.
            const unsigned red = colour >> 16, green = (colour >> 8) & 0xFF, blue = colour & 0xFF;
            if (red != green || green != blue) return true;
        }
    }
    return false;
}

TEST(BlackFilter, EveryColourButWhiteBecomesBlack) {
    // Opacity is kept while the colour goes: #8000ff00 becomes #80000000, and a colour without it
    // becomes opaque. White stays exactly as written. With four channels, 0,0,0,0 is taken as
    // white and anything else becomes 0,0,0,1. Five channels and the short form #F00 are left
    // alone.
    const std::pair<std::string, std::string> cases[] = {
        {"#FF0000", "#FF000000"},
        {"#8000ff00", "#80000000"},
        {"#ffffff", "#ffffff"},
        {"#00FFFFFF", "#00FFFFFF"},
        {"#00FF0000", "#00000000"},
        {"sc#0.5,0.2,0.3,0.4", "sc#0.50,0.00,0.00,0.00"},
        {"sc#1,1,1", "sc#1,1,1"},
        {"SC#1,0,0", "sc#1.00,0.00,0.00,0.00"},
        {"ContextColor /p.icc 1,0.2,0,0,0", "ContextColor /p.icc 1.00,0.00,0.00,0.00,1.00"},
        {"ContextColor /p.icc 1,0,0,0,0", "ContextColor /p.icc 1,0,0,0,0"},
        {"ContextColor /p.icc 1,0.2,0,0,0,0.7", "ContextColor /p.icc 1,0.2,0,0,0,0.7"},
        // Three channels of nought may be black as well as white: only the profile would tell.
        {"ContextColor /p.icc 1,0,0,0", "ContextColor /p.icc 1.00,0.00,0.00,0.00"},
        {"#F00", "#F00"},
        // A value that does not begin with the mark of its syntax is no colour, as " #FF0000" is none.
        {" ContextColor /p.icc 1,0.2,0,0,0", " ContextColor /p.icc 1,0.2,0,0,0"},
    };
    // Each case has a page of its own, so page n of the output shows the result of case n.
    std::vector<TestPage> pages;
    for (const auto& colours : cases) {
        pages.push_back(Page(Rectangle(0, 0, 9, 9, colours.first)));
        pages.back().resources.push_back({"/p.icc", "application/vnd.ms-color.iccprofile", "profile"});
    }
    const PrintRun run(JobOf(pages, Ticket("TextAndGraphics")), L"M");
    int page = 0;
    // The quotes are part of the match so that the whole value must agree; without them #F00 would
    // also be found at the start of a longer value.
    for (const auto& colours : cases)
        EXPECT_THAT(run.Output().Page(++page).markup, HasSubstr('"' + colours.second + '"'));
}

TEST(BlackFilter, TextAloneBlackensOnlyGlyphs) {
    const TestPage page = Page(Text("Red", 10, 100, 64, "#FF0000") + Rectangle(300, 20, 100, 100, "#FF0000"));
    const Box text{0, 0, 250, 150};
    // Shows that the text has a hue when nothing blackens it; otherwise the checks below could
    // pass without the filter doing anything.
    ASSERT_TRUE(HasHue(PrintRun(JobOf({page}), L"M").Render(1), text));
    // A ticket that does not say who blackens leaves it to the driver.
    for (const char* function : {"Driver", static_cast<const char*>(nullptr)}) {
        for (const std::string target : {"Text", "TextAndGraphics"}) {
            const std::string context = target + (function ? " by the driver" : " by nobody named");
            const Picture picture = PrintRun(JobOf({page}, Ticket(target, function)), L"M").Render(1);
            // A blank area has no hue either, so the text must also still be there.
            EXPECT_TRUE(picture.Ink(text).has_value()) << context;
            EXPECT_FALSE(HasHue(picture, text)) << context;
            // The point is the centre of the rectangle, which spans 300 to 400 across and 20 to
            // 120 down. It stays red when only text is asked for.
            EXPECT_EQ(picture.At(350, 70), target == "Text" ? 0xFF0000u : kBlack) << context;
        }
    }
}

TEST(BlackFilter, LeavesPagesAsTheyAreUnlessTheDriverIsToBlacken) {
    const TestPage page = Page(Text("Red", 10, 100, 64, "#FF0000") + Rectangle(300, 20, 100, 100, "#FF0000"));
    // In turn: no request at all, the feature switched off, two targets that the filter does not
    // act on, and a printer that does the blackening itself.
    const std::string tickets[] = {TicketBuilder::A4Job().Xml(), Ticket("TextAndGraphics", "Driver", "OFF"),
                                   Ticket("All"), Ticket("Graphics"), Ticket("TextAndGraphics", "Printer")};
    for (const std::string& ticket : tickets) {
        // Comparing the whole markup also catches a page that was rewritten without any change of
        // colour.
        EXPECT_EQ(PrintRun(JobOf({page}, ticket), L"M").Output().Page(1).markup, page.markup);
    }
}

// Only a page that is to be rewritten has its own ticket read.
TEST(BlackFilter, FailsOnAPageTicketThatCannotBeReadOnlyWhenItRewritesThePage) {
    TestPage page = Page(Rectangle(0, 0, 9, 9, "#FF0000"));
    page.ticket = "<page/>";  // no PrintTicket
    // The target Text fails too, although the page has no glyphs: whether a page is rewritten
    // depends on the ticket, not on what the page holds.
    const std::pair<std::string, JobOutcome> cases[] = {
        {Ticket("TextAndGraphics"), JobOutcome::Failed},
        {Ticket("Text"), JobOutcome::Failed},
        {Ticket("All"), JobOutcome::Printed},
        {Ticket("TextAndGraphics", "Printer"), JobOutcome::Printed},
    };
    for (const auto& [ticket, outcome] : cases) {
        const PrintRun run(JobOf({page}, ticket), L"M");
        EXPECT_EQ(run.Outcome(), outcome) << run.Result().message;
    }
}

TEST(BlackFilter, FailsOnAPageThatNamesADictionaryItLacks) {
    const TestPage page =
        Page(R"(<FixedPage.Resources><ResourceDictionary Source="../gone.dict"/></FixedPage.Resources>)" +
             Rectangle(0, 0, 9, 9, "#FF0000"));
    // The page has no such resource, and the job must fail rather than print with the dictionary
    // left as it was.
    EXPECT_EQ(PrintRun(JobOf({page}, Ticket("TextAndGraphics")), L"M").Outcome(), JobOutcome::Failed);
}

TEST(BlackFilter, ReachesSharedDictionariesOnlyWhenAskedForGraphics) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../r.dict"/></FixedPage.Resources>)" +
                         Rectangle(0, 0, 99, 99, "{StaticResource red}"));
    // The brush names its image relative to the dictionary, so i.png stands for /D/i.png, the part
    // added below.
    page.resources.push_back(Dictionary("/D/r.dict",
                                        R"(<SolidColorBrush x:Key="red" Color="#FF0000"/>)"
                                        R"(<ImageBrush x:Key="picture" ImageSource="i.png" Viewbox="0,0,1,1"/>)"));
    page.resources.push_back(PngImage("/D/i.png", 0x00FF00));
    // Two pages share the dictionary and the second is rendered, so the colour must be right
    // beyond the page that met it first.
    const auto colour = [&](const std::string& ticket) {
        return PrintRun(JobOf({page, page}, ticket), L"M").Render(2).At(50, 50);
    };
    EXPECT_EQ(colour(Ticket("TextAndGraphics")), kBlack);
    for (const std::string& ticket : {Ticket("Text"), Ticket("All"), Ticket("TextAndGraphics", "Printer")}) {
        EXPECT_EQ(colour(ticket), 0xFF0000u);
    }
}

// Made once in the job, whichever page needs it first; the part that it replaces goes from every page.
TEST(BlackFilter, PagesThatShareADictionaryShareItsReplacement) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../r.dict"/></FixedPage.Resources>)" +
                         Rectangle(0, 0, 99, 99, "{StaticResource red}"));
    page.resources.push_back(Dictionary("/D/r.dict", R"(<SolidColorBrush x:Key="red" Color="#FF0000"/>)"));
    const PrintRun run(JobOf({page, page}, Ticket("TextAndGraphics")), L"M");
    // The group catches the name of the replacement part, which is then used to read that part
    // from the package.
    const std::regex source(R"re(Source="(/QVBlack_RD_[^"]+)")re");
    std::smatch first, second;
    // The matches hold iterators into these strings, so the markup must stay in variables for as
    // long as they are used.
    const std::string markup[] = {run.Output().Page(1).markup, run.Output().Page(2).markup};
    ASSERT_TRUE(std::regex_search(markup[0], first, source)) << markup[0];
    ASSERT_TRUE(std::regex_search(markup[1], second, source)) << markup[1];
    EXPECT_EQ(first[1], second[1]);
    // The replacement itself must hold the black brush; equal names alone would not show that.
    EXPECT_THAT(run.Output().Part(first[1].str()).bytes, HasSubstr(R"(Color="#FF000000")"));
    for (const int number : {1, 2}) {
        // The old dictionary must be gone from the resources of both pages, not only from the page
        // that was rewritten first.
        EXPECT_THAT(run.Output().Page(number).resources, Not(Contains("/D/r.dict"))) << number;
    }
    EXPECT_THAT(run.Output().DanglingReferences(), IsEmpty());
}

}  // namespace
}  // namespace orbelis::test
