/*
 * Prints small jobs with watermark settings and checks the result by measuring the ink of the
 * rendered pages, reading their text and looking at the parts of the output. A test reaches the
 * printer in one of two ways. It can change the watermark record, which the fixture turns into
 * settings and prints, or it can take the finished ticket as text, edit it and pass it to a print
 * run itself, which allows values the settings would not give. Most measurements use blank pages,
 * so that the ink found is the watermark's own, and compare a changed watermark with an unchanged
 * one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "base/format.h"
#include "base/text.h"
#include "tests/support/road/workplace.h"
#include "tests/support/ticket_builder.h"

namespace orbelis::test {
namespace {

using namespace testing;

// Both sizes are in XPS units of 1/96 inch, and match the dots set further down for 1200 dpi: 9520
// / 1200 * 96 = 761.6 and 13630 / 1200 * 96 = 1090.4. The margin of 200 dots is 16 units on each
// side, so the paper is 793.6 wide.
constexpr double kPrintableWidth = 761.6;
constexpr double kPrintableHeight = 1090.4;

// The plug-in takes a watermark from the printer's list, so the look is changed there.
class Watermark : public Test {
protected:
    // The settings in `more` are appended after those that select the watermark, so a test can add
    // job settings such as the orientation without touching the record.
    PrintRun Print(const TestJob& job, const std::function<void(WatermarkRecord&)>& change,
                   const Assignments& more = {}) {
        Assignments settings = workplace_.UseWatermark(change);
        settings.insert(settings.end(), more.begin(), more.end());
        return PrintRun(job, L"B", workplace_.Request(settings));
    }

    // The page is blank, so the box encloses the watermark alone. A watermark that is not drawn
    // leaves no box to take, so use this only where one is expected; tests of a missing watermark
    // ask has_value() instead.
    Box Ink(const std::function<void(WatermarkRecord&)>& change) {
        return Print(JobOf({Page("")}), change).Render(1).Ink().value();
    }

    // Gives the ticket without printing it. Tests edit this text and hand it over as the request's
    // ticket, and the edited values then reach the filter without passing through the settings
    // again.
    std::string Ticket(const std::function<void(WatermarkRecord&)>& change) {
        return workplace_.Ticket(workplace_.UseWatermark(change));
    }

    // GoogleTest builds a new fixture for each test, so this object is shared by the prints within
    // one test but not between tests.
    Workplace workplace_;
};

// The red channel of the most strongly coloured pixel.
unsigned LeastRed(const Picture& picture) {
    // Starting from full red means that a white picture gives 255. The measure suits inks without
    // red, such as blue or black: the more they cover the white paper, the lower the value.
    unsigned least = 0xFF;
    // Red is the first of three bytes per pixel. The cast matters where char is signed: 0x80 would
    // otherwise become a huge unsigned number and lose against `least`.
    for (size_t i = 0; i < picture.rgb.size(); i += 3) least = std::min<unsigned>(least, uint8_t(picture.rgb[i]));
    return least;
}

// The ticket with its text colour feature replaced by `feature`, in which "$1" stands for the private prefix.
std::string WithColourFeature(const std::string& ticket, const std::string& feature) {
    // The prefix is captured because the new feature must use the same one as the rest of the
    // ticket. The match ends at the first place where an option and its feature close together. A
    // ticket without the feature comes back unchanged and without an error, so the caller's checks
    // have to show that the replacement took effect.
    return std::regex_replace(
        ticket,
        std::regex(R"(<psf:Feature name="(\w+):PageQVdmWatermarkTextFontColor">.*?</psf:Option></psf:Feature>)"),
        feature);
}

TEST_F(Watermark, StandsWhereTheSettingsPutIt) {
    const Box centred = Ink([](WatermarkRecord&) {});
    EXPECT_NEAR(centred.CentreX(), kA4Width / 2, 8);
    EXPECT_NEAR(centred.CentreY(), kA4Height / 2, 8);

    // Positions run from the centre, with 100 standing for half the printable area and y pointing
    // up. So -50 moves the mark left by 761.6 / 4 = 190.4, and 50 moves it up by 1090.4 / 4 =
    // 272.6.
    const Box moved = Ink([](WatermarkRecord& mark) { mark.ptWmkPos = {-50, 50}; });
    EXPECT_NEAR(centred.left - moved.left, kPrintableWidth / 4, 2);
    EXPECT_NEAR(centred.top - moved.top, kPrintableHeight / 4, 2);

    // After a quarter turn the length of the text has to appear as the height of the ink.
    const Box upright = Ink([](WatermarkRecord& mark) { mark.nAngle = 90; });
    EXPECT_NEAR(upright.Height(), centred.Width(), 2);

    for (const int frame : {kWatermarkCircle, kWatermarkSquare}) {
        const Box framed = Ink([&](WatermarkRecord& mark) { mark.wFrame = frame; });
        EXPECT_GT(framed.Width(), 1.4 * centred.Width());
        EXPECT_NEAR(framed.CentreX(), kA4Width / 2, 4);
        EXPECT_NEAR(framed.CentreY(), kA4Height / 2, 4);
    }

    // A lone "I" is much taller than it is wide, so a frame that merely followed the text would
    // come out as a narrow rectangle. Equal sides show that the square is kept for any proportions
    // of the text.
    const Box square = Ink([](WatermarkRecord& mark) {
        CopyText(mark.szWmkStr, L"I");
        mark.wFrame = kWatermarkSquare;
    });
    EXPECT_NEAR(square.Width(), square.Height(), 2);

    // The doubling expected here rests on the unchanged record having size 40. Growth must also
    // leave the centre where it was.
    const Box doubled = Ink([](WatermarkRecord& mark) { mark.wSize = 80; });
    EXPECT_NEAR(doubled.Width(), 2 * centred.Width(), 4);
    EXPECT_NEAR(doubled.CentreX(), kA4Width / 2, 8);
}

TEST_F(Watermark, CountsDotsAtTheResolutionOfTheJob) {
    const auto mark = [](WatermarkRecord& mark) { mark.ptWmkPos = {-50, 50}; };
    // The resolution and all the dot counts have to change together, since a length is dots
    // divided by resolution: 9920 / 1200 * 96 = 793.6, the width of A4. Changing one without the
    // other would describe paper of another size.
    std::string ticket = WithTicketOption(Ticket(mark), "JobQVdmPrintQualityResolutionForFilter", "1200dpi");
    for (const auto& [measure, dots] :
         {std::pair("WidthDot", "9920"), std::pair("HeightDot", "14030"), std::pair("PrintableWidthDot", "9520"),
          std::pair("PrintableHeightDot", "13630"), std::pair("MarginDotX", "200"), std::pair("MarginDotY", "200")}) {
        ticket = WithTicketValue(ticket, std::string("PageQVdmPaperSize") + measure, dots);
    }
    const Box fine = PrintRun(JobOf({Page("")}), L"B", {.ticket = ticket}).Render(1).Ink().value();
    const Box usual = Ink(mark);
    // The same paper told in finer dots must put the mark in the same place, to within one unit.
    EXPECT_NEAR(fine.left, usual.left, 1);
    EXPECT_NEAR(fine.top, usual.top, 1);
}

// A resolution that cannot be read is taken as the one before it, and costs no page its watermark.
TEST_F(Watermark, KeepsTheResolutionBeforeOneThatCannotBeRead) {
    const std::string ticket = Ticket([](WatermarkRecord&) {});
    // The group keeps everything up to the option's name attribute, and replacing the match by
    // "$1" drops that attribute, leaving an option without a name.
    const std::regex option(R"re((name="\w+:JobQVdmPrintQualityResolutionForFilter"><psf:Option) name="[^"]*")re");
    // regex_replace returns its input untouched when nothing matches, and the test would then pass
    // with an ordinary ticket.
    ASSERT_TRUE(std::regex_search(ticket, option));
    const PrintRun run(JobOf({Page("")}), L"B", {.ticket = std::regex_replace(ticket, option, "$1")});
    ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << run.Result().message;
    const Box unnamed = run.Render(1).Ink().value();
    const Box usual = Ink([](WatermarkRecord&) {});
    EXPECT_NEAR(unnamed.left, usual.left, 1);
    EXPECT_NEAR(unnamed.top, usual.top, 1);
}

TEST_F(Watermark, TurnsWithALandscapePage) {
    const auto mark = [](WatermarkRecord& mark) { mark.ptWmkPos = {50, 50}; };
    const PrintRun run = Print(JobOf({Page("", kA4Height, kA4Width)}), mark, {L"nOrientation=2"});
    const Box moved = run.Render(1).Ink().value();
    // On the turned page the longer printable side runs across. Position 50 to the right is three
    // quarters along it, 16 + 817.8 = 833.8, and 50 upwards is one quarter down the shorter side,
    // 16 + 190.4 = 206.4.
    EXPECT_NEAR(moved.CentreX(), 16 + 0.75 * kPrintableHeight, 8);
    EXPECT_NEAR(moved.CentreY(), 16 + 0.25 * kPrintableWidth, 8);
}

TEST_F(Watermark, RepeatsInTilesThatCoverThePage) {
    const Box single = Ink([](WatermarkRecord&) {});
    const PrintRun run = Print(JobOf({Page("")}), [](WatermarkRecord& mark) { mark.bMultiStamp = 1; });
    const Picture picture = run.Render(1);
    // One stamp stands on the centre, and the next ones a tile further on, a tile being the stamp with 16 around it.
    const double reach = single.Width() / 2 + 12;
    const Box row{0, single.top - 4, kA4Width, single.bottom + 4};
    const Box centred = picture.Ink(Box{kA4Width / 2 - reach, row.top, kA4Width / 2 + reach, row.bottom}).value();
    EXPECT_NEAR(centred.left, single.left, 1);
    EXPECT_NEAR(centred.right, single.right, 1);
    EXPECT_NEAR(centred.top, single.top, 1);
    EXPECT_NEAR(centred.bottom, single.bottom, 1);
    const Box right = picture.Ink(Box{kA4Width / 2 + reach, row.top, kA4Width, row.bottom}).value();
    // The strip to the right may hold several stamps, but its left edge belongs to the nearest.
    // The distance between two left edges is one tile: the stamp's width plus 16 on both sides.
    EXPECT_NEAR(right.left - centred.left, single.Width() + 32, 4);

    // Each row of stamps is one line of text, as high as the font's line.
    const std::vector<TextLine> rows = run.Text()[0].lines;
    // The lines below read rows[0] and rows[1], so the test has to stop here if there are too few.
    ASSERT_GT(rows.size(), 10U);
    const double pitch = rows[1].box.top - rows[0].box.top;
    EXPECT_NEAR(pitch, rows[0].box.Height() + 32, 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_THAT(rows[i].text, HasSubstr("DRAFT DRAFT"));
        // Each row must reach both edges of the paper, otherwise a strip at the side would stay
        // without stamps.
        EXPECT_LE(rows[i].box.left, 0);
        EXPECT_GE(rows[i].box.right, kA4Width);
        // Each row is measured from the first one and not from its neighbour, so small errors in
        // the spacing cannot add up unnoticed down the page.
        EXPECT_NEAR(rows[i].box.top, rows[0].box.top + i * pitch, 0.5);
    }
    EXPECT_LE(rows.front().box.top, 16);
    EXPECT_GE(rows.back().box.bottom, kA4Height - 16);
}

TEST_F(Watermark, HasItsColourAndTransparency) {
    const auto blue = [](WatermarkRecord& mark) {
        // A COLORREF keeps blue in the high byte, so this is pure blue. Taken as RGB it would be
        // red, and the least red would stay at 255.
        mark.crColor = 0xFF0000;  // a COLORREF
        mark.bBkGrnd = 0;
    };
    EXPECT_LT(LeastRed(Print(JobOf({Page("")}), blue).Render(1)), 8U);
    const auto seeThrough = [&](WatermarkRecord& mark) {
        // The colour comes first because `blue` also clears bBkGrnd, which the next line must set
        // again.
        blue(mark);
        mark.bBkGrnd = 1;
    };
    // Half-transparent blue over white leaves half of the paper's red, about 0x80, where opaque
    // blue leaves almost none.
    EXPECT_NEAR(LeastRed(Print(JobOf({Page("")}), seeThrough).Render(1)), 0x80, 4);
}

TEST_F(Watermark, MayKeepToTheFirstPageOfEachDocumentAndIsEmbeddedOnce) {
    TestJob job = JobOf({Page(""), Page("")});
    job.documents.push_back(job.documents[0]);
    // The second document's first page is in UTF-16 while the first document's is not, so the
    // sharing checked below must hold across encodings.
    job.documents[1].pages[0].markup = AsUtf16(job.documents[1].pages[0].markup);
    const PrintRun run = Print(job, [](WatermarkRecord& mark) { mark.bFstPg = 1; });
    // Pages are counted through the whole job, so the first pages of the two documents are 1 and
    // 3.
    for (const int page : {1, 2, 3, 4}) EXPECT_EQ(run.Render(page).Ink().has_value(), page % 2 == 1) << page;
    EXPECT_EQ(run.Output().Page(1).resources, run.Output().Page(3).resources);
}

// Through the parser or not, the page stays what it was, with the watermark over it.
TEST_F(Watermark, StandsOverPagesOfEveryForm) {
    // This page already has a resource dictionary. The watermark must not displace it, or the
    // brush "grey" could no longer be found and the triangle would lose its fill.
    const std::string resources = R"(<FixedPage.Resources><ResourceDictionary>)"
                                  R"(<SolidColorBrush x:Key="grey" Color="#808080"/>)"
                                  R"(</ResourceDictionary></FixedPage.Resources>)";
    const std::string grey = R"(<Path Data="M 10,10 L 50,10 L 50,50 Z" Fill="{StaticResource grey}"/>)";
    // The escaped characters in the address have to survive any rewriting of the page, or its
    // markup would no longer be well formed.
    const std::string link = R"(<Path Data="M 10,10 L 50,10 L 50,50 Z" Fill="#808080" )"
                             R"(FixedPage.NavigateUri="http://example.com/?a=1&amp;b=&lt;2&gt;"/>)";
    std::string empty = Page("").markup;
    // Turns the blank page into a single self-closing element, a form with no end tag before which
    // content could be inserted.
    empty.replace(empty.find("></FixedPage>"), std::string::npos, "/>");
    // The order matters: the self-closing page is the fourth, and the colour check below expects
    // white on that one.
    const std::vector<std::string> pages = {
        Page(resources + grey).markup, AsUtf16(Page(resources + grey).markup), Page(link).markup, empty,
        AsUtf16(Page(link).markup),
    };
    TestJob job = JobOf({});
    for (const std::string& markup : pages) job.documents[0].pages.push_back({markup});
    const PrintRun run = Print(job, [](WatermarkRecord&) {});
    for (int page = 1; page <= std::ssize(pages); ++page) {
        const Picture picture = run.Render(page);
        // The box starts at 100 to leave out the triangle, which ends at 50, so the centre is that
        // of the watermark alone.
        EXPECT_NEAR(picture.Ink(Box{100, 100, kA4Width, kA4Height}).value().CentreX(), kA4Width / 2, 8) << page;
        // The point (40, 20) lies inside the triangle, so grey there shows that the page's own
        // content is still drawn.
        EXPECT_EQ(picture.At(40, 20), page == 4 ? kWhite : 0x808080U) << page;
    }
}

TEST_F(Watermark, IsLeftOffAPageWhoseOwnTicketSaysSo) {
    TestJob job = JobOf({Page(""), Page(""), Page("")});
    job.documents[0].pages[1].ticket = TicketBuilder().Set(Feature("PageQVdmWatermark", "OFF")).Xml();
    const PrintRun run = Print(job, [](WatermarkRecord&) {});
    for (const int page : {1, 2, 3}) EXPECT_EQ(run.Render(page).Ink().has_value(), page != 2) << page;
}

// Tickets that the plug-in would never write: the page goes out as it came, in good time.
TEST_F(Watermark, LeavesThePageAloneForValuesThatCannotBeDrawn) {
    // With repeated stamps the number of tiles depends on the font size and the paper size, so
    // extreme values of either would ask for the most work.
    const std::string ticket = Ticket([](WatermarkRecord& mark) { mark.bMultiStamp = 1; });
    // 2000000000 still fits a signed 32-bit integer, whose maximum is 2147483647, but twice that
    // does not. Such a value can be read without trouble and become a problem in later arithmetic.
    const std::pair<std::string_view, std::string_view> unusable[] = {
        {"PageQVdmWatermarkTextFontSizePointRef", "0"},
        {"PageQVdmWatermarkTextFontSizePointRef", "-40"},
        {"PageQVdmWatermarkTextFontSizePointRef", "2000000000"},
        {"PageQVdmWatermarkTextRef", ""},
        {"PageQVdmPaperSizeWidthDot", "0"},
        {"PageQVdmPaperSizeWidthDot", "2000000000"},
        {"PageQVdmPaperSizeHeightDot", "2000000000"},
    };
    for (const auto& [name, value] : unusable) {
        const PrintRun run(JobOf({Page(Text("KEPT", 100, 100))}), L"B",
                           {.ticket = WithTicketValue(ticket, name, value)});
        ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << name << " " << value << run.Result().message;
        // The page's own text must be the only text: a stamp would add to the list, and a damaged
        // page would lose "KEPT".
        EXPECT_THAT(run.Text()[0].Texts(), ElementsAre("KEPT")) << name << " " << value;
    }
    // A size of 9000 is huge but can still be drawn, so the refusal of large sizes must not begin
    // as low as this.
    const PrintRun large(JobOf({Page("")}), L"B",
                         {.ticket = WithTicketValue(ticket, "PageQVdmWatermarkTextFontSizePointRef", "9000")});
    EXPECT_TRUE(large.Render(1).Ink());
}

// The option "Custom" has numbers of its own, and a box must be one of the two shapes.
TEST_F(Watermark, TakesACustomColourFromItsOwnNumbersAndLeavesThePageForABoxOfNoShape) {
    // The plain red value is 0 and the custom one 255, so the fill shows which was read: 255, 0
    // and 128 give #FF0080, while the plain red would give #000080.
    const std::string ticket = WithColourFeature(
        Ticket([](WatermarkRecord&) {}),
        R"(<psf:Feature name="$1:PageQVdmWatermarkTextFontColor"><psf:Option name="$1:Custom">)"
        R"(<psf:ScoredProperty name="$1:PageQVdmWatermarkTextFontColorR"><psf:Value xsi:type="xsd:integer">0)"
        R"(</psf:Value></psf:ScoredProperty>)"
        R"(<psf:ScoredProperty name="$1:PageQVdmWatermarkTextFontColorRCustom"><psf:Value xsi:type="xsd:integer">255)"
        R"(</psf:Value></psf:ScoredProperty>)"
        R"(<psf:ScoredProperty name="$1:PageQVdmWatermarkTextFontColorGCustom"><psf:Value xsi:type="xsd:integer">0)"
        R"(</psf:Value></psf:ScoredProperty>)"
        R"(<psf:ScoredProperty name="$1:PageQVdmWatermarkTextFontColorBCustom"><psf:Value xsi:type="xsd:integer">128)"
        R"(</psf:Value></psf:ScoredProperty></psf:Option></psf:Feature>)");
    const PrintRun custom(JobOf({Page("")}), L"B", {.ticket = ticket});
    const auto dictionaries = custom.Output().PartsOfType("application/vnd.ms-package.xps-resourcedictionary+xml");
    ASSERT_EQ(dictionaries.size(), 1U) << custom.Result().message;
    EXPECT_THAT(custom.Output().Part(dictionaries[0]).bytes, HasSubstr(R"(Fill="#FF0080")"));

    const std::string framed = Ticket([](WatermarkRecord& mark) { mark.wFrame = kWatermarkCircle; });
    // Shows first that the framed ticket does print a watermark, so that the missing ink further
    // down can only come from the changed shape.
    ASSERT_TRUE(PrintRun(JobOf({Page("")}), L"B", {.ticket = framed}).Render(1).Ink());
    const PrintRun shapeless(JobOf({Page("")}), L"B",
                             {.ticket = WithTicketOption(framed, "PageQVdmWatermarkTextFontBoxType", "Triangle")});
    ASSERT_EQ(shapeless.Outcome(), JobOutcome::Printed) << shapeless.Result().message;
    // The text goes as well as the box: an unknown shape costs the page its whole watermark.
    EXPECT_FALSE(shapeless.Render(1).Ink());
}

// A look is shared by the pages whose settings are all alike, the printable area and the density included.
TEST_F(Watermark, SharesOneDictionaryForEachLookAndWritesItWithoutADeclaration) {
    std::string ticket = Ticket([](WatermarkRecord&) {});
    // Replacing the colour by a density of 100 makes the text black for the whole job. Page
    // tickets then vary from that.
    ticket = WithColourFeature(
        ticket, R"(<psf:Feature name="$1:PageQVdmWatermarkTextFontDensity"><psf:Option name="$1:Custom">)"
                R"(<psf:ScoredProperty name="$1:PageQVdmWatermarkTextFontDensityPercentCustom">)"
                R"(<psf:Value xsi:type="xsd:integer">100</psf:Value></psf:ScoredProperty></psf:Option></psf:Feature>)");
    TicketPaper narrower = kPaperA4;
    // The other margin changes the printable area, so page 3 needs a look of its own although its
    // text settings are the same.
    narrower.marginDot = 300;
    TestJob job = JobOf({Page(""), Page(""), Page(""), Page("")});
    job.documents[0].pages[2].ticket = TicketBuilder().Set(PaperFeature("PageQVdmPaperSize", narrower)).Xml();
    // As black as density 100.
    job.documents[0].pages[3].ticket =
        TicketBuilder()
            .Set(Feature("PageQVdmWatermark", "ON")
                     .With(Feature("PageQVdmWatermarkTextFontDensity", "Custom")
                               .Scored("PageQVdmWatermarkTextFontDensityPercentCustom", 150)))
            .Xml();
    const PrintRun run(job, L"B", {.ticket = ticket});
    ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << run.Result().message;
    EXPECT_EQ(run.Output().Page(1).resources, run.Output().Page(2).resources);
    const auto dictionaries = run.Output().PartsOfType("application/vnd.ms-package.xps-resourcedictionary+xml");
    // One dictionary serves pages 1 and 2, one page 3 and one page 4.
    EXPECT_EQ(dictionaries.size(), 3U);
    // The part has to begin with the element itself, which rules out a byte order mark as well as
    // an XML declaration.
    for (const std::string& name : dictionaries)
        EXPECT_THAT(run.Output().Part(name).bytes, StartsWith("<ResourceDictionary ")) << name;
    // Black, half seen through.
    for (const int page : {1, 3, 4}) EXPECT_NEAR(LeastRed(run.Render(page)), 0x80, 4) << page;
}

// A text without a colour of its own is grey: its density, in hundredths of full black, cut to whole steps of 255.
TEST_F(Watermark, IsGreyByTheDensityOfItsOptionWhenItHasNoColour) {
    const std::string ticket = Ticket([](WatermarkRecord&) {});
    const struct {
        std::string_view option;
        std::string_view property;
        std::string_view percent;
        std::string_view fill;  // none when the page goes without a watermark
    } cases[] = {
        {"Light", "PageQVdmWatermarkTextFontDensityPercent", "30", "#B3B3B3"},
        {"Dark", "PageQVdmWatermarkTextFontDensityPercent", "0", "#FFFFFF"},
        {"Custom", "PageQVdmWatermarkTextFontDensityPercentCustom", "50", "#808080"},
        {"Custom", "PageQVdmWatermarkTextFontDensityPercent", "50", ""},
    };
    for (const auto& [option, property, percent, fill] : cases) {
        // The "$1" passes through this formatting unchanged and is filled in by WithColourFeature,
        // whose replacement also takes away the text's colour.
        const std::string density = Format(
            R"(<psf:Feature name="$1:PageQVdmWatermarkTextFontDensity"><psf:Option name="$1:%s">)"
            R"(<psf:ScoredProperty name="$1:%s"><psf:Value xsi:type="xsd:integer">%s</psf:Value></psf:ScoredProperty>)"
            R"(</psf:Option></psf:Feature>)",
            option, property, percent);
        const PrintRun run(JobOf({Page("")}), L"B", {.ticket = WithColourFeature(ticket, density)});
        ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << run.Result().message;
        const auto dictionaries = run.Output().PartsOfType("application/vnd.ms-package.xps-resourcedictionary+xml");
        // The count is asserted because the next check reads the first dictionary, which would not
        // exist if the watermark had been left off.
        ASSERT_EQ(dictionaries.size(), fill.empty() ? 0U : 1U) << option << " " << property;
        if (!fill.empty()) {
            EXPECT_THAT(run.Output().Part(dictionaries[0]).bytes, HasSubstr(Format(R"(Fill="%s")", fill))) << option;
        }
    }
}

// Without its orientation or its paper, a page cannot say where the watermark goes: it prints as it came.
TEST_F(Watermark, LeavesThePageAloneWhenItsTicketLacksTheOrientationOrThePaper) {
    const std::string ticket = Ticket([](WatermarkRecord&) {});
    for (const std::string feature : {"PageQVdmPaperOrientation", "PageQVdmPaperSize"}) {
        // The match runs to the first closing feature tag, which removes the whole feature as long
        // as no other is nested in it.
        const std::regex whole("<psf:Feature name=\"\\w+:" + feature + "\">.*?</psf:Feature>");
        // Without a match the ticket would stay complete and the test would examine the wrong
        // case.
        ASSERT_TRUE(std::regex_search(ticket, whole)) << feature;
        const PrintRun run(JobOf({Page(Text("KEPT", 100, 100))}), L"B",
                           {.ticket = std::regex_replace(ticket, whole, "")});
        ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << feature << " " << run.Result().message;
        // No dictionary means that no watermark was written at all, which the page's text alone
        // would not prove.
        EXPECT_TRUE(run.Output().PartsOfType("application/vnd.ms-package.xps-resourcedictionary+xml").empty())
            << feature;
        EXPECT_THAT(run.Text()[0].Texts(), ElementsAre("KEPT")) << feature;
    }
}

TEST_F(Watermark, IsLeftOffTheDocumentWhoseOwnTicketSaysSo) {
    TestJob job = JobOf({Page(""), Page("")});
    // The copy is made before the ticket is set, so only the second document, pages 3 and 4, is
    // switched off.
    job.documents.push_back(job.documents[0]);
    job.documents[1].ticket = TicketBuilder().Set(Feature("PageQVdmWatermark", "OFF")).Xml();
    const PrintRun run = Print(job, [](WatermarkRecord&) {});
    for (const int page : {1, 2, 3, 4}) EXPECT_EQ(run.Render(page).Ink().has_value(), page <= 2) << page;
}

// The page's streams are opened before its copy begins: a page that cannot be opened prints without the watermark,
// whichever of its streams fails, and the pages around it keep theirs.
TEST_F(Watermark, IsLeftOffAPageWhoseStreamsCannotBeOpened) {
    for (const PipelineCall failing : {PipelineCall::GetStream, PipelineCall::GetWriteStream}) {
        host::JobRequest request = workplace_.Request(workplace_.UseWatermark([](WatermarkRecord&) {}));
        request.observer = [failing, failed = false](PipelineCall call, std::string_view part) mutable {
            // The order of the conditions matters: `failed` is set only when the call and the part
            // both match, so other calls do not use up the one failure. A later attempt at the
            // same stream succeeds, which lets page 2 still be printed as it came.
            return call == failing && part.ends_with("2.fpage") && !std::exchange(failed, true) ? E_FAIL : S_OK;
        };
        const PrintRun run(JobOf({Page(""), Page(""), Page("")}), L"B", request);
        ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << static_cast<int>(failing) << " " << run.Result().message;
        for (const int page : {1, 2, 3}) {
            // Page 3 must have its watermark again, which shows that the failure on page 2 leaves
            // nothing behind for the pages after it.
            EXPECT_EQ(run.Render(page).Ink().has_value(), page != 2) << static_cast<int>(failing) << " " << page;
        }
    }
}

}  // namespace
}  // namespace orbelis::test
