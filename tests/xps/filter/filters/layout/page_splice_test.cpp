// The pages that are copied by their bytes, and those that must go through the parser.
#include "xps/filter/filters/layout/composers/page_splice.h"

#include <gmock/gmock.h>

namespace orbelis::xps {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kStart =
    R"(<FixedPage xmlns="http://schemas.microsoft.com/xps/2005/06" xmlns:x="http://schemas.microsoft.com/xps/2005/06/resourcedictionary-key" xml:lang="en" Width="816" Height="1056">)";

std::string PageOf(std::string_view content) {
    return std::string(kDeclaration) + "\n" + std::string(kStart) + std::string(content) + "</FixedPage>\n";
}

TEST(PageSplice, MovesTheReferencesAndRenamesTheResources) {
    const std::string content =
        R"(<FixedPage.Resources><ResourceDictionary Source="../d.dict"/></FixedPage.Resources>)"
        "\n"
        R"(<Glyphs Fill="#FF000000" FontUri="../Fonts/a.ttf#1" UnicodeString="R&amp;D é"/>)"
        R"(<Glyphs FontUri='../Fonts/a.ttf#1' UnicodeString="x &#x263A; &gt;"/>)"
        R"(<Path Fill="ContextColor ../p.icc 1,0,0,0,1" Data="M 0,0 L 1,1"><Path.Stroke>)"
        R"(<ImageBrush ImageSource="{ColorConvertedBitmap ../i.png ../p.icc}" x:Key="k" /></Path.Stroke></Path>)"
        R"(<Canvas xmlns:y="urn:y"><Path Source="../kept" Data="M 0,0"/></Canvas>)";
    const std::string page = PageOf(content);

    const auto moved = SplicePage(page, L"/Documents/1/Pages/1.fpage");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->content,
              R"(<Canvas.Resources><ResourceDictionary Source="/Documents/1/d.dict"/></Canvas.Resources>)"
              "\n"
              R"(<Glyphs Fill="#FF000000" FontUri="/Documents/1/Fonts/a.ttf#1" UnicodeString="R&amp;D é"/>)"
              R"(<Glyphs FontUri='/Documents/1/Fonts/a.ttf#1' UnicodeString="x &#x263A; &gt;"/>)"
              R"(<Path Fill="ContextColor /Documents/1/p.icc 1,0,0,0,1" Data="M 0,0 L 1,1"><Path.Stroke>)"
              R"(<ImageBrush ImageSource="{ColorConvertedBitmap /Documents/1/i.png /Documents/1/p.icc}" x:Key="k" />)"
              R"(</Path.Stroke></Path><Canvas xmlns:y="urn:y"><Path Source="../kept" Data="M 0,0"/></Canvas>)");
    EXPECT_THAT(moved->rootAttributes,
                ElementsAre(Pair(L"xmlns", L"http://schemas.microsoft.com/xps/2005/06"),
                            Pair(L"xmlns:x", L"http://schemas.microsoft.com/xps/2005/06/resourcedictionary-key"),
                            Pair(L"xml:lang", L"en"), Pair(L"Width", L"816"), Pair(L"Height", L"1056")));

    const auto inPlace = SplicePage("\xEF\xBB\xBF" + page, std::nullopt);
    ASSERT_TRUE(inPlace);
    EXPECT_NE(inPlace->content.find(R"(FontUri="../Fonts/a.ttf#1")"), std::string::npos);
    EXPECT_TRUE(inPlace->content.starts_with("<Canvas.Resources>"));
}

TEST(PageSplice, EachElementGetsItsOwnReferenceWhenTheyAlternate) {
    std::string content, expected;
    for (const char* font : {"a", "b", "a", "a", "/c", "b"}) {
        const auto glyphs = [&](std::string_view folder) {
            return "<Glyphs FontUri=\"" + std::string(folder) + font + ".ttf\" UnicodeString=\"x\"/>";
        };
        content += glyphs(font[0] == '/' ? "" : "../F/");
        expected += glyphs(font[0] == '/' ? "" : "/Documents/1/F/");
    }
    const auto moved = SplicePage(PageOf(content), L"/Documents/1/Pages/1.fpage");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->content, expected);
}

// Whatever a parser would refuse, or would report otherwise than it stands, is left to the parser.
TEST(PageSplice, LeavesEveryOtherPageToTheParser) {
    const std::string path = R"(<Path Data="M 0,0"/>)";
    const std::string pages[] = {
        PageOf("<!-- a comment --><Path/>"),
        PageOf("<?pi data?>"),
        "<!DOCTYPE FixedPage>" + PageOf(""),
        R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + std::string(kStart) + "</FixedPage>",
        R"(<?xml version="1.1"?>)" + std::string(kStart) + "</FixedPage>",
        R"(<?xml encoding="UTF-8" version="1.0"?>)" + std::string(kStart) + "</FixedPage>",
        std::string("<\0F\0i\0x\0", 8),
        PageOf("text" + path),
        PageOf("<Canvas>" + path),
        PageOf("<Canvas>" + path + "</Path>"),
        PageOf(R"(<Path Data="M 0,0" Data="M 1,1"/>)"),
        PageOf(R"(<Path Data="M 0,0 &nbsp;"/>)"),
        PageOf(R"(<Path Data="M 0,0 &#0;"/>)"),
        PageOf(R"(<Path Data="<"/>)"),
        PageOf(R"(<Path Data=M/>)"),
        PageOf(R"(<Path Data="M 0,0"Fill="#000"/>)"),
        PageOf(R"(<z:Path Data="M 0,0"/>)"),
        PageOf(R"(<Path z:Data="M 0,0"/>)"),
        PageOf("<Path Data=\"\xC3\"/>"),
        PageOf("<Path Data=\"\xE0\x80\xAF\"/>"),
        PageOf("<Path Data=\"\x01\"/>"),
        PageOf("<Path\xC3\x97 Data=\"M 0,0\"/>"),
        PageOf(R"(<Glyphs FontUri="a&amp;b.ttf"/>)"),
        PageOf("<Glyphs FontUri=\"a\tb.ttf\"/>"),
        R"(<Canvas xmlns="http://schemas.microsoft.com/xps/2005/06"></Canvas>)",
        R"(<FixedPage Name="a&amp;b"></FixedPage>)",
        R"(<FixedPage Width="816"/>)",
        R"(<FixedPage Width="816"></FixedPage><Path/>)",
        R"(junk<FixedPage Width="816"></FixedPage>)",
        R"(<FixedPage Width="816">)",
    };
    for (const std::string& page : pages) EXPECT_FALSE(SplicePage(page, L"/P/1.fpage")) << page;
}

}  // namespace
}  // namespace orbelis::xps
