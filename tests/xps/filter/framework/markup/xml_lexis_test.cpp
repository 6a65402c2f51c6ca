#include "xps/filter/framework/markup/xml_lexis.h"

#include <gtest/gtest.h>

#include <string>

namespace orbelis::xps {
namespace {

// Each text of the table is put at every offset of a long plain run, so that it falls at the start, the middle and the
// end of a block of the scanner, and across two.
struct Case {
    std::string text;
    bool soundText;
    bool soundValue;  // as a value: no "<", and only references that need no document type
};

const Case kCases[] = {
    {"a", true, true},
    {"\t\r\n", true, true},
    {"\xC3\xA9", true, true},          // é
    {"\xE2\x82\xAC", true, true},      // €
    {"\xF0\x9F\x98\x80", true, true},  // an emoji
    {"&amp;&#x41;&#65;", true, true},
    {std::string(1, '\0'), false, true},  // not an XML character
    {"\x01", false, true},
    {"\x7F", true, true},               // DEL is allowed
    {"\xC0\xAF", false, true},          // overlong
    {"\xED\xA0\x80", false, true},      // a surrogate
    {"\xEF\xBF\xBE", false, true},      // U+FFFE
    {"\xF4\x90\x80\x80", false, true},  // above U+10FFFF
    {"\xC3", false, true},              // cut short
    {"\x80", false, true},              // a lone continuation
    {"<", true, false},
    {"&", true, false},
    {"&nbsp;", true, false},
    {"'", true, true},  // the other quote  // needs a document type
    {"&#0;", true, false},
};

TEST(XmlLexis, ChecksTextAndValuesWhereverTheyFallInTheBytes) {
    EXPECT_EQ(FindXmlValueEnd("a='1'", 3, '\''), 4u);
    EXPECT_EQ(FindXmlValueEnd("a='1", 3, '\''), std::nullopt);
    EXPECT_EQ(FindXmlValueEnd("a='&amp'", 3, '\''), std::nullopt);  // the reference does not end before the quote
    const std::string plain(40, 'x');
    for (const Case& test : kCases) {
        for (size_t at = 0; at <= plain.size(); ++at) {
            for (const size_t after : {size_t{0}, size_t{1}, size_t{17}}) {
                const std::string bytes = plain.substr(0, at) + test.text + plain.substr(0, after);
                EXPECT_EQ(IsSoundXmlText(bytes), test.soundText) << at << " " << after << " " << test.text;
                const std::string attribute = "a=\"" + bytes + "\" b=\"&amp;\"";
                EXPECT_EQ(FindXmlValueEnd(attribute, 3, '"'),
                          test.soundValue ? std::optional(3 + bytes.size()) : std::nullopt)
                    << at << " " << test.text;
            }
        }
    }
}

}  // namespace
}  // namespace orbelis::xps
