#include <gmock/gmock.h>

#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using namespace testing;

// One pixel with an alpha channel.
constexpr char kArgbPng[] =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1F\x15\xC4\x89"
    "\0\0\0\rIDATx\xDA\x63\x64\xF8\xCF\x50\x0F\0\x03\x86\x01\x80\x5A\x34\x7D\x6B\0\0\0\0IEND\xAE\x42\x60\x82";

TEST(PatternFilter, OnlyTiledPatternImagesShrink) {
    const struct {
        std::string option, image, tileMode, viewport, expected;
    } cases[] = {
        {"Fine", "../argb.png", "Tile", "0,0,48,32", "0,0,6.000000,4.000000"},
        {"Fine", "/D/argb.png", "Tile", "1,2,0.004,0.02", "1,2,0.001000,0.005000"},
        {"Fine", "/D/argb.png", "Tile", "0,0,0,32", "0,0,0,32"},
        {"Fine", "/D/argb.png", "None", "0,0,48,32", "0,0,48,32"},
        {"Fine", "/D/rgb.png", "Tile", "0,0,48,32", "0,0,48,32"},
        {"Coarse", "/D/argb.png", "Tile", "0,0,48,32", "0,0,48,32"},
    };
    for (const auto& c : cases) {
        TestPage page = Page(R"(<Path Data="M0,0 H99 V99 Z"><Path.Fill><ImageBrush ImageSource=")" + c.image +
                             "\" TileMode=\"" + c.tileMode + "\" Viewport=\"" + c.viewport + "\"/></Path.Fill></Path>");
        page.resources = {{"/D/argb.png", "image/png", {kArgbPng, sizeof kArgbPng - 1}},
                          PngImage("/D/rgb.png", kBlack)};
        const std::string ticket = TicketBuilder::A4Job().Set(Feature("JobQVdmPrintQualityPattern", c.option)).Xml();
        EXPECT_THAT(PrintRun(JobOf({page}, ticket), L"P").Output().Page(1).markup, HasSubstr('"' + c.expected + '"'));
    }
}

}  // namespace
}  // namespace orbelis::test
