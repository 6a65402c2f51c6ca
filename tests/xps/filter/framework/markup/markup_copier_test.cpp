#include "xps/filter/framework/markup/markup_copier.h"

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "xps/filter/framework/markup/part_uri.h"

namespace orbelis::xps {
namespace {

// With apostrophes for its double quotes.
std::string Copy(std::string_view markup, const MarkupHooks& hooks = {}) {
    std::string copy = BuildMarkup([&](CMarkupWriter& out) { CopyMarkup(markup, out, hooks); });
    std::ranges::replace(copy, '"', '\'');
    return copy;
}

TEST(MarkupCopier, KeepsElementsAttributesAndDeclarations) {
    EXPECT_EQ(Copy("<FixedPage xmlns='urn:p'> <!--c--><Canvas xmlns:x='urn:x'><Canvas x:Key='k'></Canvas>text</Canvas>"
                   "<Glyphs UnicodeString='&lt;\"&apos;&#10;\u00E9&amp;\U0001F600'/></FixedPage>"),
              "<FixedPage xmlns='urn:p'><Canvas xmlns:x='urn:x'><Canvas x:Key='k'/></Canvas>"
              "<Glyphs UnicodeString='&lt;&quot;&apos;&#10;\u00E9&amp;\U0001F600'/></FixedPage>");
    EXPECT_EQ(Copy("<FixedPage/>"), "<FixedPage></FixedPage>");
}

TEST(MarkupCopier, EditsAndDropsElements) {
    const auto edit = [](MarkupElement& element) {
        if (element.Find(L"Fill") == L"white") element.Drop();
        if (element.Name() != L"Path") return;
        element.Set(L"Fill", L"black");
        element.Remove(L"Name");
        element.Set(L"New", L"&");
    };
    EXPECT_EQ(
        Copy("<P><Path Fill='white'><A><B/></A></Path><Path Name='n' Fill='red' Data='d'/></P>", {.element = edit}),
        "<P><Path Fill='black' Data='d' New='&amp;'/></P>");
}

TEST(MarkupCopier, ContentStartsAfterThePagesResources) {
    const MarkupHooks around{.contentStart = [](CMarkupWriter& out) { out.StartElement(L"Canvas").Write(L"<Under/>"); },
                             .contentEnd = [](CMarkupWriter& out) { out.EndElement().WriteUtf8("<Over/>"); }};
    EXPECT_EQ(Copy("<P><FixedPage.Resources><R/></FixedPage.Resources><A/><B/></P>", around),
              "<P><FixedPage.Resources><R/></FixedPage.Resources><Canvas><Under/><A/><B/></Canvas><Over/></P>");
    EXPECT_EQ(Copy("<P/>", around), "<P><Canvas><Under/></Canvas><Over/></P>");
}

TEST(MarkupCopier, TurnsAPageIntoACanvas) {
    const MarkupHooks cell{
        .element =
            [](MarkupElement& element) {
                if (element.IsRoot()) element.Unwrap();
            },
        .rootStart = [](CMarkupWriter& out,
                        const MarkupElement& page) { page.WritePrefixDeclarations(out.StartElement(L"Canvas")); },
        .contentEnd = [](CMarkupWriter& out) { out.EndElement(); },
        .resourcesToCanvas = true};
    EXPECT_EQ(Copy("<FixedPage xmlns='urn:p' xmlns:x='urn:x' Width='1'><FixedPage.Resources><R "
                   "x:Key='k'/></FixedPage.Resources><A/></FixedPage>",
                   cell),
              "<Canvas xmlns:x='urn:x'><Canvas.Resources><R x:Key='k'/></Canvas.Resources><A/></Canvas>");
}

TEST(MarkupWriter, WritesBlocksOfUpTo64KiBAndNeverSplitsAPiece) {
    const auto blocks = [](const std::vector<std::wstring>& pieces) {
        std::vector<size_t> sizes;
        std::string bytes;
        CMarkupWriter out([&](std::string_view block) {
            sizes.push_back(block.size());
            bytes += block;
        });
        std::string expected;
        for (const std::wstring& piece : pieces) {
            out.Write(piece);
            expected += ToUtf8(piece);
        }
        out.Flush();
        EXPECT_TRUE(bytes == expected);
        return sizes;
    };
    EXPECT_THAT(blocks(std::vector<std::wstring>(66, std::wstring(1000, L'a'))), testing::ElementsAre(65000, 1000));
    EXPECT_THAT(blocks({std::wstring(65535, L'a'), L"b", L"c"}), testing::ElementsAre(65536, 1));
    EXPECT_THAT(blocks({std::wstring(10, L'a'), std::wstring(70000, L'b'), L"c"}), testing::ElementsAre(10, 70000, 1));
    // A character of several bytes counts by them.
    std::wstring faces;
    for (int i = 0; i < 30000; ++i) faces += L"a\U0001F600";
    EXPECT_THAT(blocks({L"x", faces}), testing::ElementsAre(1, 150000));
}

TEST(PartUri, ResolvesAgainstThePartsFolder) {
    const struct {
        const wchar_t *base, *reference, *resolved;
    } cases[] = {
        {L"/D/Pages/1.fpage", L"f.ttf", L"/D/Pages/f.ttf"},  {L"/D/Pages/1.fpage", L" /R/./f.ttf ", L"/R/f.ttf"},
        {L"/D/Pages/1.fpage", L"../R/f.ttf", L"/D/R/f.ttf"}, {L"D/1.fpage", L"./a/../../../../f.ttf", L"/f.ttf"},
        {L"QVLayout_FP_1.xml", L"R/f.ttf", L"/R/f.ttf"},
    };
    for (const auto& [base, reference, resolved] : cases) EXPECT_EQ(ResolvePartUri(base, reference), resolved);
}

TEST(PartUri, MakesEveryKindOfReferenceAbsolute) {
    EXPECT_EQ(Copy("<P><ResourceDictionary Source='r.dict'/><Glyphs FontUri='../f.ttc#2' Fill='ContextColor P.icc "
                   "1,0,0,0,1' Name='n'/>"
                   "<ImageBrush ImageSource='{ColorConvertedBitmap  i.tif /P.icc}'/><ImageBrush "
                   "ImageSource='i.png'/><Path Fill='#000'/></P>",
                   {.element = [](MarkupElement& element) { MakeReferencesAbsolute(element, L"/D/1.fpage"); }}),
              "<P><ResourceDictionary Source='/D/r.dict'/><Glyphs FontUri='/f.ttc#2' Fill='ContextColor /D/P.icc "
              "1,0,0,0,1' Name='n'/>"
              "<ImageBrush ImageSource='{ColorConvertedBitmap /D/i.tif /P.icc}'/><ImageBrush "
              "ImageSource='/D/i.png'/><Path Fill='#000'/></P>");
}

}  // namespace
}  // namespace orbelis::xps
