#include "xps/filter/framework/ticket/filter_ticket.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "tests/support/thrown.h"
#include "tests/support/ticket_builder.h"
#include "tests/xps/filter/framework/ticket/ticket_text.h"
#include "xps/filter/framework/ticket/per_page_list.h"

namespace orbelis::xps {
namespace {

using namespace test;
using std::nullopt;

std::optional<PagePaperInfo> WithOutput(const TicketSetting& output) {
    return Parse(TicketBuilder::JobOn(kPaperLetter).Set(output).Xml()).GetPagePaperInfo();
}

TEST(FilterTicket, ReadsThePapers) {
    const std::string output = "PageQVdmOutputPaperSize";
    // Lengths are in hundredths of a millimetre, then in dots at 600 dpi: 215.9 mm are 8.5 inches
    // or 5100 dots. The printable area is smaller by a margin of 100 dots on either side.
    const PaperSizeInfo letter{L"Letter", KeywordName(L"NorthAmericaLetter"), 21590, 27940, 5100, 6600, 4900, 6400, 100,
                               100};
    const PaperSizeInfo a3{L"A3", KeywordName(L"ISOA3"), 29700, 42000, 7015, 9921, 6815, 9721, 100, 100};
    EXPECT_EQ(WithOutput(PaperFeature(output, kPaperA3)), (PagePaperInfo{letter, a3}));
    // The option UsePaperSize makes the output paper the same as the input paper and is remembered
    // in a flag of its own, as is PaperSizeTwice below.
    EXPECT_EQ(WithOutput(PaperFeature(output, kPaperA3.As("UsePaperSize"))),
              (PagePaperInfo{letter, letter, true, false}));
    EXPECT_EQ(WithOutput(Feature(output, "PaperSizeTwice")), (PagePaperInfo{letter, letter, false, true}));
    // Names a paper but gives no measures for it, so there is no paper information at all, not
    // even the Letter input.
    EXPECT_EQ(WithOutput(Feature(output, "A3")), nullopt);
    // The dots are taken at the resolution given and turned into units of 1/96 inch: 100 * 96 /
    // 1200 = 8 for the margin and 4900 * 96 / 1200 = 392 for the width.
    EXPECT_EQ(PrintableRect(letter, Resolution::Dpi1200), (Rect{8, 8, 392, 512}));
}

// A paper on which the printable area does not fit would put every page off the sheet, or nowhere.
TEST(FilterTicket, RefusesAPaperThatCannotBe) {
    const auto paper = [](int printableWidth, int marginX, int widthDot = 5100, int width = 21590) {
        const std::string name = "PageQVdmPaperSize";
        return TicketBuilder::JobOn(kPaperLetter)
            .Set(Feature(name, "Letter")
                     .Scored(name + "Width", width)
                     .Scored(name + "Height", 27940)
                     .Scored(name + "WidthDot", widthDot)
                     .Scored(name + "HeightDot", 6600)
                     .Scored(name + "PrintableWidthDot", printableWidth)
                     .Scored(name + "PrintableHeightDot", 6400)
                     .Scored(name + "MarginDotX", marginX)
                     .Scored(name + "MarginDotY", 100))
            .Xml();
    };
    // The bound is margin plus printable width against the paper's 5100 dots: 5000 + 100 just fits
    // and 5001 + 100 does not. S_OK stands for a call that threw nothing.
    for (const auto& [ticket, result] : {
             std::pair(paper(4900, 100), S_OK),
             std::pair(paper(5000, 100), S_OK),
             std::pair(paper(1, 100), S_OK),
             std::pair(paper(5100, 0), S_OK),
             std::pair(paper(32768, 100), E_INVALIDARG),
             std::pair(paper(6000, 100), E_INVALIDARG),
             std::pair(paper(5001, 100), E_INVALIDARG),
             std::pair(paper(0, 100), E_INVALIDARG),
             std::pair(paper(-1, 100), E_INVALIDARG),
             std::pair(paper(4900, -1), E_INVALIDARG),
             std::pair(paper(4900, 5100), E_INVALIDARG),
             std::pair(paper(4900, 100, 0), E_INVALIDARG),
             std::pair(paper(4900, 100, 5100, 0), E_INVALIDARG),
         }) {
        EXPECT_EQ(THROWN(Parse(ticket).GetPagePaperInfo()), result) << ticket;
    }
}

TEST(FilterTicket, ReadsBackThePapersThatItWrites) {
    // Within each paper the numbers all differ, so two fields swapped in writing or reading would
    // show.
    const PagePaperInfo info{{L"FBA4TAB", {}, 1, 2, 300, 400, 250, 350, 20, 30},
                             {L"B5", ProductName(L"OwnB5"), 8, 7, 600, 500, 400, 300, 20, 10}};
    // The ticket already has papers of its own, which have to give way to the new ones.
    CFilterTicket ticket = Parse(TicketBuilder::A4Job().Xml());
    ticket.SetPagePaperInfo(info);
    EXPECT_EQ(Parse(ticket.Xml()).GetPagePaperInfo(), info);
}

TEST(FilterTicket, WritesTheMediaSizeOfAPaper) {
    const std::string lengths = " S(k:MediaSizeWidth V(210000)) S(k:MediaSizeHeight V(297000))))";
    // The name decides the namespace: a product name that is given wins, a standard paper such as
    // A4 becomes a keyword, and another name goes to the product namespace. A user paper becomes
    // CustomMediaSize, with its lengths held by parameters outside the feature.
    const struct {
        PaperSizeInfo paper;
        std::string written;
    } cases[] = {
        {{L"A4", ProductName(L"Own")}, "F(k:PageMediaSize O(p:Own" + lengths},
        {{L"A4"}, "F(k:PageMediaSize O(k:A4" + lengths},
        {{L"FBLETTERTAB"}, "F(k:PageMediaSize O(p:FBLETTERTAB" + lengths},
        {{L"UserPaper3"},
         "F(k:PageMediaSize O(k:CustomMediaSize S(k:MediaSizeWidth R(k:PageMediaSizeMediaSizeWidth)) "
         "S(k:MediaSizeHeight R(k:PageMediaSizeMediaSizeHeight)))) "
         "I(k:PageMediaSizeMediaSizeWidth V(210000)) I(k:PageMediaSizeMediaSizeHeight V(297000))"},
    };
    for (const auto& [paper, written] : cases) {
        // The old option and the old parameter must both be gone afterwards, even where the new
        // paper writes no parameter.
        CFilterTicket ticket = Ticket("F(k:PageMediaSize O(k:Old)) I(k:PageMediaSizeMediaSizeWidth V(1))");
        // Comes before the valid call, to show that a refused paper leaves the old setting in
        // place.
        EXPECT_EQ(THROWN(ticket.SetMediaSize(ToPaperSize({}))), E_INVALIDARG);
        EXPECT_THAT(ShortForm(ticket), testing::HasSubstr("k:Old"));
        ticket.SetMediaSize(ToPaperSize(paper));
        EXPECT_EQ(ShortForm(ticket), written);
    }
}

TEST(FilterTicket, CarriesATrayFromThePrivateFeatureToThePublicOne) {
    const struct {
        const char *option, *written;
    } cases[] = {
        {"d:Manual", "k:Manual"},
        {"d:TRAY1", "p:TRAY1"},
        {"d:TRAY1 S(d:QVDevicePrintTicketName V(k:Cassette))", "k:Cassette"},
        {"d:LCT S(d:QVDevicePrintTicketName V(p:Large))", "p:Large"},
        {"d:LCT", nullptr},
    };
    for (const auto& [option, written] : cases) {
        const CFilterTicket source = Ticket(Format("F(d:Tray O(%s))", option));
        const auto choice = source.GetInputBin(L"Tray", source.GetFeatureOption(L"Tray"));
        ASSERT_EQ(choice.has_value(), written != nullptr) << option;
        if (!choice) continue;
        CFilterTicket target = Ticket("F(k:PageInputBin O(k:Old))");
        target.SetInputBin(*choice);
        EXPECT_EQ(ShortForm(target), Format("F(k:PageInputBin O(%s))", written));
    }
}

TEST(FilterTicket, TellsAMissingFeatureFromAnUnknownOption) {
    // The argument is the answer for an option that is not known. A missing feature ignores it and
    // gives nullopt, so a caller can tell the two apart. Options are matched by case, which makes
    // "landscape" unknown.
    const auto orientation = [](const char* text) { return Ticket(text).GetPaperOrientation(Orientation::Portrait); };
    EXPECT_EQ(orientation("F(d:PageQVdmPaperOrientation O(d:Landscape))"), Orientation::Landscape);
    EXPECT_EQ(orientation("F(d:PageQVdmPaperOrientation O(d:landscape))"), Orientation::Portrait);
    EXPECT_EQ(orientation(""), nullopt);

    const auto resolution = [](const char* option) {
        return Ticket(Format("F(d:JobQVdmPrintQualityResolutionForFilter O(d:%s))", option))
            .GetPrintQualityResolution(Resolution::Dpi1200);
    };
    EXPECT_EQ(resolution("600dpi"), Resolution::Dpi600);
    EXPECT_EQ(resolution("1200dpi"), Resolution::Dpi1200);
    EXPECT_EQ(resolution("2400dpi"), Resolution::Dpi1200);
    EXPECT_EQ(Ticket("").GetPrintQualityResolution(), nullopt);
}

TEST(FilterTicket, ReadsTheBookletSettingsOfABookletOnly) {
    const auto duplex = [](const char* type) {
        return Ticket(Format("F(d:PageQVdmDuplexType O(d:%s) F(d:PageQVdmBookletBindingType O(d:Top)) "
                             "F(d:PageQVdmBookletBorder O(d:ON)))",
                             type))
            .GetDuplexType();
    };
    // Both tickets hold a binding and a border, but the second type leaves them unread and keeps
    // the defaults.
    EXPECT_EQ(duplex("Booklet"), (DuplexSettings{DuplexType::Booklet, BookletBinding::Top, true}));
    EXPECT_EQ(duplex("BookletNoreduction"), DuplexSettings{DuplexType::BookletNoreduction});
}

// The element's number is part of its name and of the names nested in it; that number comes back
// as the entry's id.
TicketSetting ListElement(int id, const char* state, const char* pages, const char* mode) {
    const std::string name = Format("JobQVdmPerPageSettingListElement%d", id);
    return Feature(name, state).With(Parameter(name + "PageNumberText", pages)).With(Feature(name + "Mode", mode));
}

std::vector<int> IdsAfterPruning(std::vector<TicketSetting> elements) {
    const TicketSetting list{.name = "JobQVdmPerPageSetting", .option = "ON", .nested = std::move(elements)};
    auto entries = CPerPageList::Read(Parse(TicketBuilder().Set(list).Xml()));
    // Works on the entries in place, so the ids are collected afterwards, in their new order.
    CPerPageList::SortAndPrune(entries);
    std::vector<int> ids;
    for (const PerPageEntry& entry : entries) ids.push_back(entry.id);
    return ids;
}

TEST(PerPageList, ReadsSortsAndPrunes) {
    // Page -1 comes first, then the pages fall: 3, 3, 2-5, 1. On page 3 the entry with BlankFront
    // gives way to those with Blank and Print. Element 5 goes for its state, 6 for its unknown
    // mode and 7 for its empty page text.
    EXPECT_THAT(IdsAfterPruning({ListElement(1, "ON", "3", "BlankFront"), ListElement(2, "ON", "1", "BlankFront"),
                                 ListElement(3, "ON", "3", "Print"), ListElement(4, "ON", "2-5", "BlankFront"),
                                 ListElement(5, "Warn", "9", "Print"), ListElement(6, "ON", "9", "Unknown"),
                                 ListElement(7, "ON", "", "BlankFront"), ListElement(8, "ON", "-1", "Blank"),
                                 ListElement(9, "ON", "3", "Blank"), ListElement(11, "ON", "7", "Print")}),
                testing::ElementsAre(8, 9, 3, 4, 2));
    // "Warn" above quietly drops an element, but a state that is not known at all stops the
    // reading, as does an element without page text below.
    EXPECT_EQ(THROWN(IdsAfterPruning({ListElement(1, "Maybe", "1", "Print")})), E_FAIL);
    EXPECT_EQ(THROWN(IdsAfterPruning({Feature("JobQVdmPerPageSettingListElement1", "ON")})), kNotFound);
}

}  // namespace
}  // namespace orbelis::xps
