/*
 * Checks how a named text finds a font, is shaped, cut and measured, and ends up as ink on a page.
 * The item tests work on the map alone, and the font file tests cut a member of a collection out
 * into a file of its own. The drawing tests send a job through CaptionFilter, which adds,
 * measures, embeds and writes one caption on each page, and then compare the measured boxes with
 * the rendered ink or look at the fonts in the output. The three suites share one fixture, so the
 * same private fonts are there for each of them.
 */
#include "xps/filter/framework/text/text_item_map.h"

#include <cmath>

#include "base/encoding.h"
#include "base/unknown_base.h"
#include "tests/support/thrown.h"
#include "tests/support/xps/print_run.h"
#include "tests/xps/filter/framework/text/private_font.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/pipeline/xps_filter.h"
#include "xps/filter/framework/text/font_file.h"
#include "xps/filter/framework/text/glyphs_writer.h"

namespace orbelis::xps {
namespace {

using namespace testing;
using namespace test;
using enum FontStyle;

constexpr wchar_t kSerif[] = L"Liberation Serif";
constexpr double kEm = 96;  // of 72 points

// Every test installs them all, because GDI+ lists the fonts only once in a process.
class WithFonts : public Test {
protected:
    // Has a regular style and no other, so bold and italic have to be simulated.
    const PrivateFont regularOnly{"Unaccented"};
    const PrivateFont restricted{"Restricted", {.embeddingFlags = kRestrictedLicence}};
    const PrivateFont undivided{"Monolithic", {.embeddingFlags = kNoSubsetting}};
    const PrivateFont member{"Collection", {.asCollection = true}};
    const PrivateFont boldOnly{"BoldFamily", {.style = "Bold"}};
    const PrivateFont upright{"Vertically", {.verticalMetrics = true}};
};

using TextItems = WithFonts;
using FontFile = WithFonts;
using DrawnText = WithFonts;

TEST_F(TextItems, FindAFontThatCanBeEmbeddedAndHasTheCharacters) {
    const struct {
        std::wstring face;
        FontStyle style;
        std::wstring text;
        Matcher<std::wstring> foundFace;
        FontStyle foundStyle;
    } cases[] = {
        {kSerif, BoldItalic, L"Tab", Eq(kSerif), BoldItalic},
        {L"Arial", Bold, L"Tab", AnyOf(L"Arial", L"Liberation Sans"), Bold},
        {L"No Such Face", Regular, L"Tab", Ne(L"No Such Face"), Regular},
        {regularOnly.face, Bold, L"Tab", regularOnly.face, Regular},
        {boldOnly.face, Italic, L"Tab", boldOnly.face, Bold},  // neither the style asked for nor a regular one
        {restricted.face, Regular, L"Tab", Ne(restricted.face), Regular},
        {kSerif, Regular, L"Tab \u2603", Ne(kSerif), Regular},
        {kSerif, Regular, L"Tab \u0378", Eq(kSerif), Regular},  // no font has an unassigned character
    };
    for (const auto& [face, style, text, foundFace, foundStyle] : cases) {
        SCOPED_TRACE(ToUtf8(face + L": " + text));
        // A map keeps the first text of a name, and the name is the same in each case, so each
        // case needs a map of its own.
        CTextItemMap texts;
        const TextItem& item = texts.AddItem(L"A", text, face, 12, style);
        EXPECT_THAT(item.face, foundFace);
        EXPECT_EQ(item.style, foundStyle);
        // Simulation starts from a regular font. Bold from regularOnly is simulated, but italic
        // from boldOnly is not: the bold font is used as it is.
        EXPECT_EQ(item.simulate, foundStyle == Regular && style != Regular);
        // Glyph 0 marks a missing character. It may turn up for U+0378 alone; the snowman has to
        // lead to another font instead.
        EXPECT_EQ(std::ranges::count(item.shaped.glyphs, 0), std::ranges::count(text, L'\u0378'));
    }
}

TEST_F(TextItems, KeepTheFirstOfANameAndRefuseWhatCannotBeDrawn) {
    CTextItemMap texts;
    texts.AddItem(L"A", L"first", kSerif, 12, Regular);
    EXPECT_EQ(texts.AddItem(L"A", L"second", kSerif, 12, Bold).text, L"first");
    // A name that is already there is answered before the size is looked at, so even size 0 does
    // no harm here, while the same size is refused below for a new name.
    EXPECT_EQ(texts.AddItem(L"A", L"second", kSerif, 0, Bold).text, L"first");
    EXPECT_EQ(THROWN(texts.AddItem(L"B", L"", kSerif, 12, Regular)), E_INVALIDARG);
    EXPECT_EQ(THROWN(texts.AddItem(L"B", L"b", L"", 12, Regular)), E_INVALIDARG);
    for (const int size : {0, -12, kMostPointSize + 1, INT_MAX}) {
        EXPECT_EQ(THROWN(texts.AddItem(L"B", L"b", kSerif, size, Regular)), E_INVALIDARG) << size;
    }
    // A Windows face name has room for 32 characters with its terminator, so 31 is the longest
    // that fits and 32 are refused.
    EXPECT_EQ(THROWN(texts.AddItem(L"B", L"b", std::wstring(32, L'x'), 12, Regular)), E_PENDING);
    // After all the refusals the name is still free: an item that fails leaves no entry behind.
    EXPECT_EQ(THROWN(texts.GetItem(L"B")), kNotFound);
    EXPECT_FALSE(texts.Contains(L"B"));
}

TEST_F(TextItems, ALineKeepsItsParentsFontAndCanBeCut) {
    CTextItemMap texts;
    const TextItem& whole = texts.AddItem(L"ALL", L"x", regularOnly.face, 12, Italic);
    // The snowman is not in the parent's font. AddItem would look for another font, but a line
    // stays with that of its parent, and it takes over the simulated italic too.
    const TextItem& line = texts.AddLineItem(L"LINE", whole, std::wstring(150, L'x') + L'\u2603');
    EXPECT_EQ(&texts.GetFontResource(L"LINE"), &texts.GetFontResource(L"ALL"));
    EXPECT_TRUE(line.simulate);

    texts.TruncateItem(L"LINE", 100);
    // The reference from AddLineItem is read again after the cut, so TruncateItem has to change
    // the item where it stands and not put a new one in its place.
    EXPECT_EQ(line.text, std::wstring(100, L'x'));
    EXPECT_THAT(line.shaped.glyphs, SizeIs(100));
    EXPECT_THAT(line.shaped.clusters, SizeIs(100));
    EXPECT_EQ(THROWN(texts.TruncateItem(L"LINE", 0)), E_INVALIDARG);
}

TEST_F(TextItems, ACutLineKeepsTheStartOfItsTextInEitherDirection) {
    std::wstring hebrew;
    // The first 100 letters are alef and bet, the last 50 gimel and dalet. If a cut kept the wrong
    // end of the glyphs, other letters would show.
    for (int i = 0; i < 75; ++i) hebrew += i < 50 ? L"\u05D0\u05D1" : L"\u05D2\u05D3";
    for (const std::wstring& text : {std::wstring(150, L'x'), hebrew, L"Tab " + hebrew, hebrew + L" Tab 1"}) {
        SCOPED_TRACE(ToUtf8(text));
        CTextItemMap texts;
        const TextItem& cut = texts.AddItem(L"CUT", text, L"DejaVu Sans", 12, Regular);
        // The measure of a right cut: cutting 150 characters to 100 has to give what shaping the
        // first 100 afresh gives, in glyphs, clusters and order.
        const TextItem& start = texts.AddItem(L"START", text.substr(0, 100), L"DejaVu Sans", 12, Regular);
        texts.TruncateItem(L"CUT", 100);
        EXPECT_EQ(cut.text, start.text);
        EXPECT_EQ(cut.shaped.glyphs, start.shaped.glyphs);
        EXPECT_EQ(cut.shaped.clusters, start.shaped.clusters);
    }
}

TEST_F(TextItems, AreMeasuredWithOverhangAndSimulation) {
    CTextItemMap texts;
    const auto measure = [&](std::wstring_view text, std::wstring_view face, FontStyle style, bool sideways = false,
                             int points = 72) {
        // A repeated name would return the earlier item with its old face and size, so each
        // measurement takes a new one.
        const std::wstring name = UniqueName(L"item");
        texts.AddItem(name, text, face, points, style, sideways);
        return texts.Measure(name, Descent::Included);
    };
    // A slant of 20 degrees over 1825 of the 2048 units of an em: 0.364 * 96 * 0.891 is about
    // 31.1.
    const double lean = std::tan(20 * std::acos(-1.0) / 180) * kEm * 1825 / 2048;
    for (const bool sideways : {false, true}) {
        const Size plain = measure(L"1234", regularOnly.face, Regular, sideways).extent;
        const TextMeasure both = measure(L"1234", regularOnly.face, BoldItalic, sideways);
        // Simulated bold widens each glyph by 0.02 em, so four digits gain 7.7, and the slant adds
        // its 31.1 once for the whole text.
        EXPECT_NEAR(both.extent.width - plain.width, 4 * 0.02 * kEm + lean, 0.5);
        EXPECT_NEAR(both.extent.height - plain.height, 0.02 * kEm, 0.05);
        EXPECT_NEAR(both.offset.x, sideways ? (0.02 * kEm + lean) / 2 : 0, 0.5);
    }
    // Spaces at the end count: four digits of half an em and two spaces of a quarter make 192 + 48
    // = 240.
    EXPECT_NEAR(measure(L"1234  ", kSerif, Regular).extent.width, 4 * kEm / 2 + 2 * kEm / 4, 6);
    // The italic "j" reaches to the left of its origin, so the text has to move right to stay
    // inside its box.
    EXPECT_GT(measure(L"jog", kSerif, Italic).offset.x, 0);
    // 10 points are 13.33 units and are rounded to 13, as in the written markup. Without vertical
    // metrics the letters advance alike, 13 * 1862 / 2048 = 11.8 each.
    EXPECT_DOUBLE_EQ(measure(L"abc", kSerif, Regular, true, 10).extent.width, 3 * 13.0 * (1420 + 442) / 2048);
    // With vertical metrics, each glyph runs as far as its own advance says.
    texts.AddItem(L"UPRIGHT", L"abc", upright.face, 10, Regular, true);
    double advances = 0;
    for (const GlyphIndex glyph : texts.GetItem(L"UPRIGHT").shaped.glyphs) advances += VerticalAdvanceOf(glyph);
    EXPECT_DOUBLE_EQ(texts.Measure(L"UPRIGHT", Descent::Included).extent.width, 13.0 * advances / 2048);
    // As wide as a reader draws it, even where hinting would narrow it.
    for (const bool sideways : {false, true}) {
        const Size small = measure(L"Flipped long line", kSerif, Regular, sideways, 12).extent;
        const Size large = measure(L"Flipped long line", kSerif, Regular, sideways, 120).extent;
        // The ems are 16 and 160, so rounding does not disturb the ratio of 10, and a difference
        // would come from hinted widths.
        EXPECT_NEAR(small.width, large.width / 10, 0.2);
        EXPECT_NEAR(small.height, large.height / 10, 0.2);
    }
}

TEST_F(FontFile, AMemberOfACollectionBecomesAFileOfItsOwn) {
    CFontDC dc;
    dc.CreateRegularFont(member.face, 12);
    const Bytes file = ReadFontFile(dc.Dc());
    // The tables below are views into this file, which has to outlive them.
    const std::string_view cut = AsChars(file);
    const std::vector<std::string_view> tables = FontTables(cut);
    ASSERT_EQ(tables.size(), FontTables(member.bytes).size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared inside EXPECT_TRUE, so a mismatch reports the index and not the bytes of a
        // whole table.
        EXPECT_TRUE(tables[i] == FontTables(member.bytes)[i]);
        EXPECT_EQ((tables[i].data() - cut.data()) % 4, 0);
        // Zeros up to the next multiple of 4; the last table ends the file.
        const bool last = i + 1 == tables.size();
        const char* const end = last ? cut.data() + cut.size() : tables[i + 1].data();
        // A table of 10 bytes is followed by 2 zeros, one of 12 by none; the outer remainder turns
        // a padding of 4 into 0.
        const std::size_t padding = last ? 0 : (4 - tables[i].size() % 4) % 4;
        EXPECT_EQ(std::string_view(tables[i].data() + tables[i].size(), end), std::string(padding, '\0'));
    }
    EXPECT_EQ(CFreeTypeFace(file).GetUnitsPerEm(), 2048);
}

TEST_F(FontFile, TableLengthsCannotWrapAround) {
    // Whatever is asked for, the reader answers with 0xFF bytes. A length of 0xFFFFFFFF rounded up
    // to a multiple of 4 would become 0 in 32 bits, and the buffer would be far too small for its
    // tables.
    const auto hugeTables = [](DWORD, std::span<std::uint8_t> buffer) { std::ranges::fill(buffer, 0xFF); };
    EXPECT_EQ(THROWN(CutOutCollectionMember(hugeTables)), E_OUTOFMEMORY);
}

// The box is a result: CaptionFilter fills it in while the job runs, so captions travel as a span
// of the caller's array and the box can be read once Draw has returned.
struct Caption {
    std::wstring text;
    std::wstring face;
    FontStyle style = Regular;
    bool sideways = false;
    Box box;  // by the measure
};

// Draws one caption on each page, at (100, 200).
class CaptionFilter final : public CXpsFilter {
public:
    // The captions must outlive the filter, and there must be one for each page: the iterator
    // moves on without a check against the end.
    explicit CaptionFilter(std::span<Caption> captions) : caption_(captions.begin()) {}

private:
    void OnFixedPage(IFixedPage& page) override {
        Caption& caption = *caption_++;
        const std::wstring name = UniqueName(L"caption");
        const TextItem& item = texts_.AddItem(name, caption.text, caption.face, 72, caption.style, caption.sideways);
        const auto [extent, offset] = texts_.Measure(name, Descent::Included);
        // Upright text stands on its baseline, which lies below the top by the height without the
        // descent. Sideways glyphs are centred on theirs, so it lies at half the height.
        const double baseline =
            caption.sideways ? extent.height / 2 : texts_.Measure(name, Descent::Excluded).extent.height;
        caption.box = {100, 200, 100 + extent.width, 200 + extent.height};

        CGlyphsWriter glyphs(item, texts_.GetFontResource(name).Embed(Resources(), page));
        // The measured offset moves the origin so that overhanging ink falls inside the box whose
        // corner is at (100, 200).
        glyphs.SetFill(L"#000000").Translate(100 + offset.x, 200 + baseline + offset.y);
        ComPtr<IPrintWriteStream> stream;
        ThrowIfFailed(page.GetWriteStream(&stream));
        WriteBytes(*stream.Get(), Page(ToUtf8(glyphs.GetMarkup())).markup);
        stream->Close();
        Send(page);
    }

    std::span<Caption>::iterator caption_;
    // Lives as long as the filter, so a font embedded for one page can serve the pages after it.
    CTextItemMap texts_;
};

PrintRun Draw(std::span<Caption> captions) {
    std::vector<host::Filter> filters(1);
    filters[0].object = MakeObject<CaptionFilter>(captions);
    host::Pipeline pipeline(std::move(filters));
    // One blank page for each caption, which is what the filter's iterator counts on.
    return PrintRun(JobOf(std::vector(captions.size(), Page(""))), pipeline);
}

TEST_F(DrawnText, FillsItsMeasuredBoxInBothReaders) {
    Caption captions[] = {
        {L"{Draft & Co}", L"Arial", Bold},  {L"jiff", kSerif, Italic},       {L"Hgj \u2603", kSerif},
        {L"Type", member.face, BoldItalic}, {L"TAB", kSerif, Regular, true},
    };
    const PrintRun run = Draw(captions);
    // The text starts with a brace and holds an ampersand, and has to read back without the
    // escapes that the writer adds.
    EXPECT_THAT(run.Text().at(0).Texts(), ElementsAre("{Draft & Co}"));
    for (const std::wstring& file : {run.OutputPath(), ConvertToPdf(run.OutputPath())}) {
        const std::vector<Picture> pictures = RenderPages(file);
        for (std::size_t i = 0; i < std::size(captions); ++i) {
            SCOPED_TRACE(ToUtf8(file + L": " + captions[i].text));
            // A page without ink has no value here and fails the test instead of passing as an
            // empty box.
            const Box ink = pictures.at(i).Ink().value();
            const Box& box = captions[i].box;
            constexpr double kSlack = 3;
            // Ink may stick out of the box by less than 3 units; the upper bounds keep the box
            // from being much larger than the ink.
            EXPECT_THAT(ink.left - box.left, AllOf(Gt(-kSlack), Lt(kEm / 3)));
            EXPECT_THAT(box.right - ink.right, AllOf(Gt(-kSlack), Lt(kEm / 2)));
            EXPECT_THAT(ink.top - box.top, AllOf(Gt(-kSlack), Lt(kEm / 3)));
            EXPECT_THAT(box.bottom - ink.bottom, AllOf(Gt(-kSlack), Lt(kEm / 3)));
        }
    }
}

TEST_F(DrawnText, EmbedsAFontAgainOnlyForNewGlyphs) {
    Caption captions[] = {{L"ab", kSerif},
                          {L"baba", L"LIBERATION serif"},
                          {L"abc", kSerif},
                          {L"a", undivided.face},
                          {L"b", undivided.face}};
    const PrintRun run = Draw(captions);
    const auto fontOn = [&](int page) { return run.Output().Page(page).resources.at(0); };
    // The second page needs "a" and "b" again, and the face differs in case alone, so the font
    // part is shared. The "c" of the third page is new and calls for another part.
    EXPECT_EQ(fontOn(1), fontOn(2));
    EXPECT_NE(fontOn(2), fontOn(3));
    // A font that may not be subset is embedded whole, so "b" is already there when the fifth page
    // asks for it. That leaves three parts: two subsets and one whole font.
    EXPECT_EQ(fontOn(4), fontOn(5));
    EXPECT_THAT(run.Output().PartsOfType(host::content_type::kObfuscatedFont),
                AllOf(SizeIs(3), Each(AllOf(SizeIs(43), EndsWith(".odttf")))));
}

}  // namespace
}  // namespace orbelis::xps
