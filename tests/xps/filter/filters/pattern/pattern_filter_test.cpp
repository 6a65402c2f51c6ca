#include <gmock/gmock.h>

#include <regex>

#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using namespace testing;

// One pixel with an alpha channel.
constexpr char kArgbPng[] =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1F\x15\xC4\x89"
    "\0\0\0\rIDATx\xDA\x63\x64\xF8\xCF\x50\x0F\0\x03\x86\x01\x80\x5A\x34\x7D\x6B\0\0\0\0IEND\xAE\x42\x60\x82";

const TestPart kArgbImage{"/D/argb.png", "image/png", {kArgbPng, sizeof kArgbPng - 1}};

// One pixel of a two-colour palette.
constexpr char kBitPng[] =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x01\x03\0\0\0\x25\xDB\x56\xCA"
    "\0\0\0\x06PLTE\0\0\0\xFF\xFF\xFF\xA5\xD9\x9F\xDD"
    "\0\0\0\nIDATx\x9C\x63\x60\0\0\0\x02\0\x01\x48\xAF\xA4\x71\0\0\0\0IEND\xAE\x42\x60\x82";

// One uncompressed pixel of red, green, blue and an alpha that is not premultiplied.
constexpr char kArgbTiff[] =
    "II*\0\x14\0\0\0\xFF\0\0\x80\x08\0\x08\0\x08\0\x08\0\x0B\0"
    "\0\x01\x03\0\x01\0\0\0\x01\0\0\0\x01\x01\x03\0\x01\0\0\0\x01\0\0\0"
    "\x02\x01\x03\0\x04\0\0\0\x0C\0\0\0\x03\x01\x03\0\x01\0\0\0\x01\0\0\0"
    "\x06\x01\x03\0\x01\0\0\0\x02\0\0\0\x11\x01\x04\0\x01\0\0\0\x08\0\0\0"
    "\x15\x01\x03\0\x01\0\0\0\x04\0\0\0\x16\x01\x03\0\x01\0\0\0\x01\0\0\0"
    "\x17\x01\x04\0\x01\0\0\0\x04\0\0\0\x1C\x01\x03\0\x01\0\0\0\x01\0\0\0"
    "\x52\x01\x03\0\x01\0\0\0\x02\0\0\0\0\0\0\0";

std::string PatternTicket(const std::string& option = "Fine") {
    return TicketBuilder::A4Job().Set(Feature("JobQVdmPrintQualityPattern", option)).Xml();
}

std::string Brushed(const std::string& brush) {
    return R"(<Path Data="M0,0 H99 V99 Z"><Path.Fill>)" + brush + "</Path.Fill></Path>";
}

TEST(PatternFilter, OnlyTiledPatternImagesShrinkAndEveryViewportGoesLast) {
    const struct {
        std::string attributes, expected;
    } cases[] = {
        {R"(Viewport="0,0,48,32" ImageSource="../argb.png" TileMode="Tile")", "0,0,6.000000,4.000000"},
        {R"(Viewport="1,2,0.004,0.02" ImageSource="/D/argb.png" TileMode="Tile")", "1,2,0.001000,0.005000"},
        {R"(Viewport="0,0,48,32" ImageSource="{ColorConvertedBitmap ../argb.png ../p.icc}" TileMode="Tile")",
         "0,0,6.000000,4.000000"},
        {R"(Viewport="0,0,0,32" ImageSource="/D/argb.png" TileMode="Tile")", "0,0,0,32"},
        {R"(Viewport="0,0,48,32" ImageSource="/D/argb.png" TileMode="None")", "0,0,48,32"},
        {R"(Viewport="0,0,48,32" ImageSource="/D/rgb.png" TileMode="Tile")", "0,0,48,32"},
        {R"(Viewport="0,0,48,32" ImageSource="/D/bit.png" TileMode="Tile")", "0,0,6.000000,4.000000"},
        {R"(Viewport="10,20,100,50" ImageSource="/D/argb.tif" TileMode="Tile")", "10,20,12.500000,6.250000"},
    };
    for (const auto& c : cases) {
        TestPage page = Page(Brushed("<ImageBrush " + c.attributes + R"( Viewbox="0,0,1,1"/>)"));
        page.resources = {kArgbImage,
                          PngImage("/D/rgb.png", kBlack),
                          {"/D/bit.png", "image/png", {kBitPng, sizeof kBitPng - 1}},
                          {"/D/argb.tif", "image/tiff", {kArgbTiff, sizeof kArgbTiff - 1}},
                          {"/D/p.icc", "application/vnd.ms-color.iccprofile", "p"}};
        const PrintRun run(JobOf({page}, PatternTicket()), L"P");
        EXPECT_THAT(run.Output().Page(1).markup, HasSubstr(R"(Viewbox="0,0,1,1" Viewport=")" + c.expected + R"("/>)"))
            << c.attributes;
    }
}

TEST(PatternFilter, CoarseOrNoPatternLeavesThePageAsItIs) {
    TestPage page = Page(Brushed(R"(<ImageBrush Viewport="0,0,48,32" ImageSource="/D/argb.png" TileMode="Tile"/>)"));
    page.resources = {kArgbImage};
    const std::string ticketWithout = TicketBuilder::A4Job().Xml();
    for (const std::string& ticket : {PatternTicket("Coarse"), ticketWithout}) {
        EXPECT_EQ(PrintRun(JobOf({page}, ticket), L"P").Output().Page(1).markup, page.markup);
    }
}

TEST(PatternFilter, ABrushWithoutViewportGetsNone) {
    TestPage page = Page(Brushed(R"(<ImageBrush ImageSource="/D/argb.png" TileMode="Tile" Viewbox="0,0,1,1"/>)"));
    page.resources = {kArgbImage};
    const PrintRun run(JobOf({page}, PatternTicket()), L"P");
    EXPECT_THAT(run.Output().Page(1).markup, AllOf(HasSubstr("ImageBrush"), Not(HasSubstr("Viewport"))));
}

// The replacement lies at the package's root, where the dictionary's own relative names would lead nowhere.
TEST(PatternFilter, ADictionaryIsRewrittenOnceForAllItsPages) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../R/r.dict"/></FixedPage.Resources>)" +
                         Rectangle(0, 0, 99, 99, "{StaticResource tile}"));
    page.resources = {kArgbImage,
                      Dictionary("/D/R/r.dict", R"(<ImageBrush x:Key="tile" ImageSource="../argb.png")"
                                                R"( TileMode="Tile" Viewport="0,0,48,32" Viewbox="0,0,1,1"/>)")};
    const PrintRun run(JobOf({page, page}, PatternTicket()), L"P");
    const std::regex source(R"re(Source="(/QVPattern_RD_[^"]+)")re");
    std::smatch first, second;
    const std::string markup[] = {run.Output().Page(1).markup, run.Output().Page(2).markup};
    ASSERT_TRUE(std::regex_search(markup[0], first, source));
    ASSERT_TRUE(std::regex_search(markup[1], second, source));
    EXPECT_EQ(first[1], second[1]);
    EXPECT_THAT(run.Output().Part(first[1].str()).bytes,
                AllOf(HasSubstr(R"(ImageSource="/D/argb.png")"), HasSubstr(R"(Viewport="0,0,6.000000,4.000000")")));
    EXPECT_THAT(run.Output().Page(2).resources, Not(Contains("/D/R/r.dict")));
}

TEST(PatternFilter, ADictionaryThatCannotBeReadStaysAsItWas) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../R/r.dict"/></FixedPage.Resources>)" +
                         Rectangle(0, 0, 9, 9, "{StaticResource ink}"));
    page.resources = {Dictionary("/D/R/r.dict", R"(<SolidColorBrush x:Key="ink" Color="#FF0000"/>)")};
    bool failed = false;
    const auto failOnce = [&](PipelineCall call, std::string_view part) {
        return call == PipelineCall::GetStream && part.ends_with("r.dict") && !std::exchange(failed, true) ? E_FAIL
                                                                                                           : S_OK;
    };
    const PrintRun run(JobOf({page}, PatternTicket()), L"P", {.observer = failOnce});
    ASSERT_TRUE(failed);
    EXPECT_THAT(run.Output().Page(1).markup, HasSubstr(R"(Source="../R/r.dict")"));
    EXPECT_EQ(run.Render(1).At(5, 5), 0xFF0000u);
}

TEST(PatternFilter, APageThatNamesADictionaryItLacksFailsWhenRewritten) {
    const TestPage page =
        Page(R"(<FixedPage.Resources><ResourceDictionary Source="../R/gone.dict"/></FixedPage.Resources>)" +
             Rectangle(0, 0, 9, 9));
    EXPECT_EQ(PrintRun(JobOf({page}, PatternTicket()), L"P").Outcome(), JobOutcome::Failed);
}

}  // namespace
}  // namespace orbelis::test
