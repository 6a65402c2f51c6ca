#include "base/text.h"

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "base/xml_escape.h"

namespace orbelis {
namespace {

TEST(Text, ReplacementsAreNotSearchedAgain) {
    std::string text = "a-a-a";
    EXPECT_EQ(ReplaceAll(text, "a", "aa"), 3);
    EXPECT_EQ(ReplaceAll(text, "", "x"), 0);
    EXPECT_THAT(Split(text += "-", '-'), testing::ElementsAre("aa", "aa", "aa", ""));
}

TEST(Text, NumbersAreParsedWholeOrAsFarAsTheyGo) {
    const struct {
        const char* text;
        std::optional<int> whole;
        int leading;
    } cases[] = {{"+12", 12, 12},
                 {"-3", -3, -3},
                 {" 12abc", {}, 12},
                 {"", {}, 0},
                 {"+-1", {}, 0},
                 {"99999999999", {}, INT_MAX},
                 {"-99999999999", {}, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInt(c.text), c.whole) << c.text;
        EXPECT_EQ(LeadingInt(c.text), c.leading) << c.text;
    }
    EXPECT_EQ(ParseDouble(L"1.5e2"), 150.0);
    for (const char* text : {"nan", "inf", "1e999", "1,5"}) EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
}

TEST(Text, AFieldIsAlwaysTerminatedAndNeverEndsInHalfACharacter) {
    wchar_t field[4] = {L'w', L'x', L'y', L'z'};
    EXPECT_EQ(TextOf(field), L"wxyz");
    EXPECT_FALSE(CopyText(field, L"ab\U0001F5A8"));
    EXPECT_THAT(field, testing::ElementsAre(L'a', L'b', 0, 0));
    EXPECT_TRUE(CopyText(field, L"abc"));
}

TEST(Encoding, ConvertsBothWays) {
    EXPECT_EQ(ToUtf8(L"a\u00E9\U0001F5A8"), "a\xC3\xA9\xF0\x9F\x96\xA8");
    EXPECT_EQ(FromUtf8("a\xC3\xA9\xF0\x9F\x96\xA8"), L"a\u00E9\U0001F5A8");
    EXPECT_EQ(ToHex(*FromHex("00aB7f")), "00AB7F");
    for (const char* digits : {"0", "0g", "-1", " 1"}) EXPECT_EQ(FromHex(digits), std::nullopt) << digits;
}

TEST(XmlEscape, LeavesNoMarkupAndNothingIllegal) {
    EXPECT_EQ(EscapeXmlText(L"<a b=\"&'\">\n\x01\xD800 \U0001F5A8"),
              L"&lt;a b=&quot;&amp;&apos;&quot;&gt;&#10; \U0001F5A8");
}

}  // namespace
}  // namespace orbelis
