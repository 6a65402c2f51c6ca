#include "xps/filter/framework/markup/page_outline.h"

#include <gmock/gmock.h>

#include <vector>

#include "base/exception.h"
#include "platform/xml_reader.h"

namespace orbelis::xps {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

std::string Page(std::string_view content, std::string_view declaration = kDeclaration) {
    return std::string(declaration) + R"(<FixedPage xmlns="urn:page" xmlns:x="urn:key" Width="9" Height="9">)" +
           std::string(content) + "</FixedPage>";
}

bool IsWellFormed(std::string_view page) {
    struct Nothing final : XmlHandler {
        void StartElement(const XmlElement&) override {}
    } handler;
    try {
        ParseXml(page, handler);
        return true;
    } catch (const CXDException&) {
        return false;
    }
}

TEST(PageOutline, SplitsThePageAroundItsContent) {
    const std::string resources = "<FixedPage.Resources><ResourceDictionary/></FixedPage.Resources>";
    const std::string page = Page(resources + "<Canvas/>");
    const auto outline = FindPageOutline(page);
    ASSERT_TRUE(outline);
    EXPECT_THAT(std::string(outline->head), testing::EndsWith(resources));
    EXPECT_EQ(outline->content, "<Canvas/>");
    EXPECT_EQ(outline->tail, "</FixedPage>");
    EXPECT_EQ(FindPageOutline(Page("<FixedPage.Resources/><Path/>"))->content, "<Path/>");
    EXPECT_EQ(FindPageOutline(Page("<Path/><FixedPage.Resources/>"))->content, "<Path/><FixedPage.Resources/>");
    EXPECT_EQ(FindPageOutline(Page(""))->content, "");
}

// Only a page that the parser reads may be outlined, and of those only what is plainly UTF-8 markup.
TEST(PageOutline, TakesNoPageThatAParserWouldReadOtherwise) {
    enum Reading { Outlined, Refused, Parsed };
    struct Case {
        std::string page;
        Reading reading;
    };
    const std::string prefixes = R"(<FixedPage xmlns="urn:page" xmlns:x="urn:key" Width="9" Height="9">)";
    const std::vector<Case> cases{
        {Page(R"(<Glyphs UnicodeString="&lt;&amp;&#x41;&#65;&quot;&apos;&gt; é € 😀" x:Key='k'/>)"), Outlined},
        {Page("<Canvas>\r\n\t<Path/>\n</Canvas>"), Outlined},
        {Page("<Path/>", R"(<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>)") + "\n", Outlined},
        {"\xEF\xBB\xBF" + Page("<Path/>"), Outlined},
        {Page("<Path/>", ""), Outlined},
        {Page(R"(<p:Path xmlns:p="urn:p" p:Fill="a" Fill="b"/>)"), Outlined},
        {Page("<Canvas></Canvas >"), Outlined},
        {Page(R"(<p:Path xmlns:p="not a uri"/>)"), Refused},
        {Page(R"(<p:Path xmlns:p="http://a.b/c?d=e;f#g[h]@i!$'()*+,~%41"/>)"), Outlined},
        {Page(R"(<Path xmlns:p="u{1}"/>)"), Refused},
        {Page(R"(<Path xmlns:p="caf&#xE9;"/>)"), Refused},
        {Page(R"(<Path xmlns=""/>)"), Outlined},
        {Page("<Path Data=\"\x7F \xC2\x85 \xEF\xB7\x90 \t\r\n\"/>"), Outlined},
        {Page(R"(<Path a.b-c_d="1" _e="2"/>)"), Outlined},
        {Page(R"(<Path Data="M 0,0 L 1,1 >"/>)"), Outlined},
        {Page(R"(<Path Data="&#x10FFFF;"/>)"), Outlined},
        {Page("<Path Data=\"\xF4\x8F\xBF\xBF\"/>"), Outlined},
        {Page(R"(<Path Data="&#x10000;"/>)"), Outlined},
        {Page(R"(<Path Data="&#xFFFD;"/>)"), Outlined},
        {Page(R"(<Path Fill="&#xFFFE;"/>)"), Refused},
        {Page("<Canvas>"), Refused},
        {Page("<Canvas></Path>"), Refused},
        {Page("</Canvas>"), Refused},
        {Page("<Path/>") + "<Path/>", Refused},
        {Page("<Path/>") + "x", Refused},
        {Page(R"(<Path Fill="&nbsp;"/>)"), Refused},
        {Page(R"(<Path Fill="&amp"/>)"), Refused},
        {Page(R"(<Path Fill="&#0;"/>)"), Refused},
        {Page(R"(<Path Fill="&#xD800;"/>)"), Refused},
        {Page(R"(<Path Fill="&#x110000;"/>)"), Refused},
        {Page(R"(<Path Fill="&#X41;"/>)"), Refused},
        {Page(R"(<Path Fill="a<b"/>)"), Refused},
        {Page(R"(<Path Fill="a" Fill="b"/>)"), Refused},
        {Page(R"(<Path Fill="a"Data="b"/>)"), Refused},
        {Page(R"(<Path Fill=a/>)"), Refused},
        {Page(R"(<Path Fill="a/>)"), Refused},
        {Page("<y:Path/>"), Refused},
        {Page(R"(<Path y:Fill="a"/>)"), Refused},
        {Page(R"(<Canvas xmlns:y="urn:y"/><y:Path/>)"), Refused},
        {Page(R"(<Path xmlns:y=""/>)"), Refused},
        {Page(R"(<Path xmlns:xml="urn:y"/>)"), Refused},
        {Page(R"(<Path xmlns:a="urn:y" xmlns:b="urn:y" a:Fill="1" b:Fill="2"/>)"), Refused},
        {Page("<Path Fill=\"\xC3\"/>"), Refused},
        {Page("<Path Fill=\"\xC0\xAF\"/>"), Refused},
        {Page("<Path Fill=\"\xED\xA0\x80\"/>"), Refused},
        {Page("<Path Fill=\"\xEF\xBF\xBF\"/>"), Refused},
        {Page("<Path Fill=\"\xF4\x90\x80\x80\"/>"), Refused},
        {Page("<Path Fill=\"\x01\"/>"), Refused},
        {" " + Page("<Path/>"), Refused},
        {Page("<Path/>", R"(<?xml version="1.0" encoding="utf-8" standalone="maybe"?>)"), Refused},
        {Page("<Path/>", R"(<?xml encoding="utf-8"?>)"), Refused},
        {prefixes + "<Path/>", Refused},
        {Page("<Path Fill=\"caf\xE9\"/>", R"(<?xml version="1.0" encoding="ISO-8859-1"?>)"), Parsed},
        {Page("<Path/>", R"(<?xml version="1.0" encoding="windows-1252"?>)"), Parsed},
        {Page("<!-- </FixedPage> --><Path/>"), Parsed},
        {Page("<Path/><?pi?>"), Parsed},
        {Page("<![CDATA[x]]>"), Parsed},
        {Page("text"), Parsed},
        {Page("<Path/>", R"(<?xml version="1.0"?><!DOCTYPE FixedPage>)"), Refused},
        {R"(<p:FixedPage xmlns:p="urn:page"></p:FixedPage>)", Parsed},
        {R"(<FixedPage xmlns="urn:page"/>)", Parsed},
    };
    for (const auto& [page, reading] : cases) {
        SCOPED_TRACE(page);
        EXPECT_EQ(FindPageOutline(page).has_value(), reading == Outlined);
        EXPECT_EQ(IsWellFormed(page), reading != Refused);
    }
}

}  // namespace
}  // namespace orbelis::xps
