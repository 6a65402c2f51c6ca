/*
 * Checks the way from text to glyph markup: shaping yields glyphs with clusters, cluster
 * arithmetic finds where a text may be cut, and the glyphs writer turns the result into an
 * element. The cluster tests work on plain numbers, while the Shaping tests select DejaVu Sans
 * into a device context and shape real text. A cluster entry holds its code units first and its
 * glyphs second. The lists of a shaped text run from left to right as drawn, even where the text
 * itself runs the other way.
 */
#include <cstring>

#include "tests/support/thrown.h"
#include "xps/filter/framework/text/font_dc.h"
#include "xps/filter/framework/text/glyphs_writer.h"
#include "xps/filter/framework/text/text_shaper.h"

namespace orbelis::xps {
namespace {

using namespace testing;
using Clusters = std::vector<ClusterEntry>;

class Shaping : public Test {
protected:
    Shaping() { font.CreateRegularFont(L"DejaVu Sans", 12); }

    ShapedText Shape(std::wstring_view text) { return CTextShaper(font.Dc()).Shape(text); }

    CFontDC font;
};

TEST(Clusters, FollowTheGlyphOrderAndCountEveryGlyph) {
    // The first list names a glyph for each code unit. In {0, 1, 1, 2} with 4 glyphs, units 1 and
    // 2 share glyph 1, which gives {2, 1}, and the last unit takes glyphs 2 and 3, which gives {1,
    // 2}. Falling numbers mean right to left: in {2, 1, 1} the units that name glyph 1 own glyph 0
    // as well.
    const std::tuple<std::vector<std::uint16_t>, int, Clusters> cases[] = {
        {{0, 1, 1, 2}, 4, {{1, 1}, {2, 1}, {1, 2}}},
        {{2, 1, 1, 0}, 3, {{1, 1}, {2, 1}, {1, 1}}},
        {{2, 1, 1}, 3, {{2, 2}, {1, 1}}},
        {{1, 1}, 2, {{2, 2}}},
        // Right to left, a cluster ends at the glyph that its code units name.
        {{2, 2, 0}, 3, {{1, 1}, {2, 2}}},
        {{4, 3, 3, 3, 0}, 5, {{1, 1}, {3, 3}, {1, 1}}},
    };
    for (const auto& [logical, glyphs, expected] : cases) EXPECT_EQ(BuildClusters(logical, glyphs), expected);
}

TEST(Clusters, BeginWhereTheirCodeUnitsDo) {
    // A cluster of several code units is known by its lowest one. In {2, 1, 1, 0} glyph 0 belongs
    // to unit 3 and glyph 1 to units 1 and 2, so the starts fall: 3, 1, 0.
    const std::tuple<std::vector<std::uint16_t>, int, std::vector<int>> cases[] = {
        {{0, 1, 1, 2}, 4, {0, 1, 3}},
        {{2, 1, 1, 0}, 3, {3, 1, 0}},
        {{4, 3, 3, 3, 0}, 5, {4, 1, 0}},
        {{0}, 1, {0}},
    };
    for (const auto& [logical, glyphs, expected] : cases)
        EXPECT_EQ(FindClusterStarts(logical, BuildClusters(logical, glyphs)), expected);
}

TEST(Clusters, AreCutWhole) {
    const Clusters clusters{{1, 40}, {2, 40}, {3, 40}};
    // The limit counts glyphs. Two clusters use 80 of the 100 and the third would make 120, so the
    // cut has 2 clusters, 3 code units and 80 glyphs. A limit below the first cluster gives an
    // empty cut.
    EXPECT_EQ(FindClusterCut(clusters, 100), (ClusterCut{2, 3, 80}));
    EXPECT_EQ(FindClusterCut(clusters, 120), (ClusterCut{3, 6, 120}));
    EXPECT_EQ(FindClusterCut(clusters, 39), ClusterCut{});
}

TEST(Clusters, KeepTheStartOfTheTextWhole) {
    // The cluster of code unit 99 has glyphs 100 and 101.
    ShapedText leftToRight;
    for (int i = 0; i < 150; ++i) {
        const int glyphs = i == 99 ? 2 : 1;
        leftToRight.clusters.push_back({1, glyphs});
        leftToRight.clusterStarts.push_back(i);
        // Glyphs are numbered by position, so that the comparisons below show which ones were kept
        // and not just how many.
        for (int glyph = 0; glyph < glyphs; ++glyph) leftToRight.glyphs.push_back(leftToRight.glyphs.size());
    }
    const TextStart start = FindTextStart(leftToRight, 100);
    EXPECT_EQ(start.codeUnits, 99);
    EXPECT_THAT(start.shaped.glyphs, ElementsAreArray(leftToRight.glyphs.begin(), leftToRight.glyphs.begin() + 99));
    EXPECT_THAT(start.shaped.clusterStarts,
                ElementsAreArray(leftToRight.clusterStarts.begin(), leftToRight.clusterStarts.begin() + 99));

    // The same text right to left: its start is at the end of the glyphs.
    ShapedText rightToLeft = leftToRight;
    // The three lists describe the same glyphs by position and have to be turned together.
    std::ranges::reverse(rightToLeft.glyphs);
    std::ranges::reverse(rightToLeft.clusters);
    std::ranges::reverse(rightToLeft.clusterStarts);
    const TextStart end = FindTextStart(rightToLeft, 100);
    EXPECT_EQ(end.codeUnits, 99);
    EXPECT_THAT(end.shaped.glyphs, ElementsAreArray(rightToLeft.glyphs.end() - 99, rightToLeft.glyphs.end()));
    EXPECT_THAT(end.shaped.clusters, Each(ClusterEntry{1, 1}));

    EXPECT_EQ(FindTextStart(leftToRight, 1).codeUnits, 1);
    EXPECT_EQ(FindTextStart(leftToRight, 0).codeUnits, 0);
    // Lists that disagree are refused: here a cluster has no start, and in the next call a cluster
    // claims two glyphs where there is one.
    EXPECT_EQ(THROWN(FindTextStart({{1}, {{1, 1}}}, 1)), E_INVALIDARG);
    EXPECT_EQ(THROWN(FindTextStart({{1}, {{1, 2}}, {0}}, 1)), E_INVALIDARG);
}

TEST_F(Shaping, RunsComeInVisualOrder) {
    std::vector<GlyphIndex> expected;
    // Shaping a letter alone gives the glyph to expect; the Hebrew letters are listed last to
    // first, as they are drawn.
    for (const wchar_t letter : std::wstring_view(L"ab\u05D2\u05D1\u05D0"))
        expected.push_back(Shape({&letter, 1}).glyphs.at(0));
    const ShapedText shaped = Shape(L"ab\u05D0\u05D1\u05D2");
    EXPECT_EQ(shaped.glyphs, expected);
    EXPECT_EQ(shaped.clusters, Clusters(5, {1, 1}));
    EXPECT_THAT(shaped.clusterStarts, ElementsAre(0, 1, 4, 3, 2));
}

// After a Hebrew word, a number stands a level deeper than the Latin word that follows it: the two must not be drawn as
// one run, or the Latin word would come before the Hebrew one.
TEST_F(Shaping, WordsOfBothDirectionsKeepTheirPlaces) {
    const auto glyphOf = [&](wchar_t letter) { return Shape({&letter, 1}).glyphs.at(0); };
    const auto placeOf = [&](const ShapedText& shaped, wchar_t letter) {
        return std::ranges::find(shaped.glyphs, glyphOf(letter)) - shaped.glyphs.begin();
    };
    const ShapedText shaped = Shape(L"abc \u05D0 123 xyz");
    ASSERT_EQ(shaped.glyphs.size(), 13u);
    EXPECT_LT(placeOf(shaped, L'c'), placeOf(shaped, L'1'));
    EXPECT_LT(placeOf(shaped, L'3'), placeOf(shaped, L'\u05D0'));
    EXPECT_LT(placeOf(shaped, L'\u05D0'), placeOf(shaped, L'x'));
    EXPECT_EQ(FindClusterCut(shaped.clusters, INT_MAX), (ClusterCut{13, 13, 13}));
}

TEST_F(Shaping, ClustersAccountForEveryCharacterAndGlyph) {
    std::wstring manyItems;
    // The direction changes at each of the 80 characters, so the text falls into a great many
    // runs.
    for (int i = 0; i < 40; ++i) manyItems += L"a\u05D0";
    for (const std::wstring& text : {manyItems,
                                     {L"Tab 12, \u0416 fi"},
                                     {L"e\u0301\U0001F600"},
                                     {L"\u0644\u0627 \u05D1\u05B0"},
                                     {L"\u0915\u093F\u0E01\u0E33"}}) {
        const ShapedText shaped = Shape(text);
        const ClusterCut all = FindClusterCut(shaped.clusters, INT_MAX);
        // Lengths are in UTF-16 code units, so U+1F600 counts as two. With INT_MAX as its limit
        // the cut takes in the whole text and serves as a sum.
        EXPECT_EQ(all.codeUnits, std::ssize(text)) << text;
        EXPECT_EQ(all.glyphs, std::ssize(shaped.glyphs)) << text;
    }
    EXPECT_EQ(THROWN(Shape(L"")), E_INVALIDARG);
}

TEST_F(Shaping, APointedLetterOfRightToLeftTextKeepsItsPoints) {
    const ShapedText shaped = Shape(L"\u05D0\u05D1\u05B0\u05B8\u05D2");
    ASSERT_EQ(shaped.glyphs.size(), 5u);
    EXPECT_EQ(shaped.clusters, (Clusters{{1, 1}, {3, 3}, {1, 1}}));
}

TEST_F(Shaping, CoverageCountsTheRealGlyphs) {
    const Coverage coverage = CTextShaper(font.Dc()).GetCoverage(Shape(L"ab\u65E5").glyphs);
    EXPECT_TRUE(coverage.hasMissingGlyph);
    EXPECT_EQ(coverage.presentGlyphCount, 2);
}

// The callback below has no parameter for a test's own data, so the glyph is handed over here and
// must be set before the shaper runs.
GlyphIndex glyphWithVerticalForm;

// Takes the place of ScriptSubstituteSingleGlyph. It writes 999 even when it fails, so a shaper
// that used the output without looking at the result would turn the letter "a" into 999 too.
HRESULT WINAPI SubstituteOne(HDC, SCRIPT_CACHE*, SCRIPT_ANALYSIS*, OPENTYPE_TAG, OPENTYPE_TAG, OPENTYPE_TAG feature,
                             LONG, WORD glyph, WORD* form) {
    *form = 999;
    return glyph == glyphWithVerticalForm && std::memcmp(&feature, "vert", 4) == 0 ? S_OK : E_FAIL;
}

TEST_F(Shaping, AGlyphWithoutAVerticalFormStays) {
    const auto plain = Shape(L"(a").glyphs;
    glyphWithVerticalForm = plain[0];
    CTextShaper shaper(font.Dc(), SubstituteOne);
    EXPECT_THAT(shaper.Shape(L"(a", true).glyphs, ElementsAre(999, plain[1]));
    EXPECT_EQ(shaper.Shape(L"(a", false).glyphs, plain);
}

TEST(GlyphsWriter, WritesTheElement) {
    EXPECT_EQ(CGlyphsWriter(12, L"/f", L"a").GetMarkup(),
              LR"(<Glyphs  FontUri="/f"  FontRenderingEmSize="16" OriginX="0.000000" OriginY="0.000000" )"
              LR"(IsSideways="false"   UnicodeString="a" />)");

    // 11 points are 14.67 units of 1/96 inch and are written as 15. A leading brace gets {} before
    // it, or XAML would read it as a markup extension. The control character and the lone
    // surrogate cannot stand in XML and become U+FFFD.
    CGlyphsWriter writer(11, L"/a&b", L"{<'\x01\xD800");
    writer.SetFill(L"\"").Translate(12.5, 10).Translate(0, 20).SetIsSideways(true).SetStyleSimulations(
        FontStyle::BoldItalic);
    // A cluster other than one to one puts (code units:glyphs) before its first glyph: {2, 1}
    // gives (2:1)72, and {1, 2} gives (1:2)79 followed by a bare 81.
    writer.SetIndices({{43, 72, 79, 81}, {{1, 1}, {2, 1}, {1, 2}}});
    EXPECT_EQ(writer.GetMarkup(),
              LR"(<Glyphs Fill="&quot;" FontUri="/a&amp;b" )"
              LR"(RenderTransform="1.000000,0.000000,0.000000,1.000000,12.500000,30.000000" FontRenderingEmSize="15" )"
              LR"(OriginX="0.000000" OriginY="0.000000" IsSideways="true" StyleSimulations="BoldItalicSimulation" )"
              L"Indices=\"43;(2:1)72;(1:2)79;81\" UnicodeString=\"{}{&lt;&apos;\uFFFD\uFFFD\" />");

    EXPECT_EQ(THROWN(writer.SetStyleSimulations(FontStyle{4})), E_INVALIDARG);
    // Nothing to index is refused before the old indices go; too few glyphs takes them away.
    EXPECT_EQ(THROWN(writer.SetIndices({{}, {}})), E_POINTER);
    EXPECT_EQ(THROWN(writer.SetIndices({{1}, {}})), E_POINTER);
    EXPECT_EQ(THROWN(writer.SetIndices({{}, {{1, 1}}})), E_POINTER);
    EXPECT_THAT(writer.GetMarkup(), HasSubstr(L"Indices=\"43;"));
    EXPECT_EQ(THROWN(writer.SetIndices({{1}, {{1, 2}}})), E_INVALIDARG);
    EXPECT_THAT(writer.GetMarkup(), Not(HasSubstr(L"Indices")));
}

}  // namespace
}  // namespace orbelis::xps
