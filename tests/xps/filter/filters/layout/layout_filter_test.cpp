// What becomes of one page and its tickets, and of a job in which something fails.
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/xml_namespaces.h"
#include "tests/support/road/workplace.h"
#include "tests/xps/filter/filters/layout/layout_fixture.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::test {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;

// An off-centre mark, 100 by 50, whose four edges reveal shift, scale and turn at once. A half
// turn, for example, must put its left edge at 793.6 - 216 = 577.6 and its top at 1122.4 - 266 =
// 856.4.
const TestPage kMarkedPage = Page(Rectangle(116, 216, 100, 50));

// The tolerance of 1.5 units absorbs the rounding of rendered edges to pixels. FieldsAre matches
// by position, so the matchers must keep the order in which Box declares its fields.
testing::Matcher<Box> IsNear(Box box) {
    return testing::FieldsAre(DoubleNear(box.left, 1.5), DoubleNear(box.top, 1.5), DoubleNear(box.right, 1.5),
                              DoubleNear(box.bottom, 1.5));
}

TEST(LayoutFilter, LeavesAJobAloneThatDoesNotNameItsPaper) {
    // 4in1 would put both pages on one sheet, so a second output page with its old markup shows
    // that the layout was not applied. The builder drops just the paper size; the output paper and
    // the orientation stay named.
    const TestJob job = NumberedJob(2, TicketBuilder::A4Job().Remove("PageQVdmPaperSize").Set(Nup("4in1")).Xml());
    const PrintRun run(job, L"A", {.userTicket = JobTicket({})});
    EXPECT_EQ(run.Output().JobTicket(), job.ticket);
    EXPECT_EQ(run.Output().Page(2).markup, job.documents[0].pages[1].markup);
}

// Each of the three features must come from the parts themselves: one of them, named by an earlier page, says nothing
// of the others.
TEST(LayoutFilter, LeavesPagesAloneThatNameOnlySomeOfTheirPaper) {
    TestJob job = NumberedJob(2, TicketBuilder::A4Job().Remove("PageQVdmPaperSize").Set(Nup("4in1")).Xml());
    // With this the three features are all named somewhere, two by the job and one by page 1, yet
    // no single ticket names them all. That must not be enough for page 1, nor for page 2 after
    // it.
    job.documents[0].pages[0].ticket = PartTicket({PaperFeature("PageQVdmPaperSize", kPaperA4)});
    const PrintRun run(job, L"A", {.userTicket = JobTicket({})});
    // Had 4in1 been applied, there would be one sheet. The assertion stops the test here, before
    // the loop asks for a page that does not exist.
    ASSERT_EQ(run.Output().PageCount(), 2);
    for (const int page : {1, 2}) EXPECT_EQ(run.Output().Page(page).markup, job.documents[0].pages[page - 1].markup);
}

// What a page's own ticket gave holds for that page: the pages after it, which name no paper, are left alone.
TEST(LayoutFilter, LeavesPagesAloneAfterOneThatNamedAllItsPaper) {
    TestJob job = NumberedJob(3, TicketBuilder::A4Job()
                                     .Remove("PageQVdmPaperSize")
                                     .Remove("PageQVdmOutputPaperSize")
                                     .Remove("PageQVdmPaperOrientation")
                                     .Set(Nup("2in1"))
                                     .Xml());
    // All three features sit in the first page's own ticket, while 2in1 comes from the job. Page 1
    // is therefore laid out on a sheet by itself and must not wait for page 2 to fill the other
    // half.
    job.documents[0].pages[0].ticket =
        PartTicket({PaperFeature("PageQVdmPaperSize", kPaperA4), PaperFeature("PageQVdmOutputPaperSize", kPaperA4),
                    Feature("PageQVdmPaperOrientation", "Portrait")});
    const PrintRun run(job, L"A", {.userTicket = JobTicket({})});
    ASSERT_EQ(run.Output().PageCount(), 3);
    EXPECT_NE(run.Output().Page(1).markup, job.documents[0].pages[0].markup) << "the first page is laid out";
    for (const int page : {2, 3}) EXPECT_EQ(run.Output().Page(page).markup, job.documents[0].pages[page - 1].markup);
}

TEST(LayoutFilter, ScalesShiftsAndTurnsAPage) {
    // Black over the whole paper, so its ink box shows where the printable area lands and where it
    // is cut. Unscaled on A4 that is 16 to 777.6 across and 16 to 1106.4 down, not the paper's
    // edges.
    const TestPage black = Page(Rectangle(0, 0, kA4Width, kA4Height));
    const TicketSetting onA3 = PaperFeature("PageQVdmOutputPaperSize", kPaperA3);
    const struct {
        // A reference, so the pages must outlive the table; both are declared before it.
        const TestPage& page;
        // Shifts are in thousandths of an inch: 1000 moves by 96 units, 500 by 48. They count on
        // the sheet and are not scaled with the page. With Poster22 the mark's left edge goes to
        // 16 + (116 - 16) * 2 = 216, and the binding then adds a plain 96 to give 312.
        Settings settings;
        // Scaling starts from the printable corner at 16,16: at 150 percent the mark's left edge
        // is 16 + 100 * 1.5 = 166. An "Auto" binding of 96 shrinks the page to the 665.6 units
        // left of 761.6 and centres it the other way, hence the top at 84.7; "Parallel" moves it
        // at full size and lets the edge be cut.
        Box ink;
    } cases[] = {
        {black, {}, {16, 16, 777.6, 1106.4}},
        {black, {onA3}, {18.3, 16, 1104.3, 1571.4}},
        {black, {PaperFeature("PageQVdmOutputPaperSize", kPaperA5)}, {16, 19.3, 543.4, 774.3}},
        {black, {ManualScale(50)}, {16, 16, 396.8, 561.2}},
        {black, {ManualScale(150)}, {16, 16, 777.6, 1106.4}},
        {black, {BoundAt("Left"), BindShift("Auto", 1000, 0)}, {112, 84.7, 777.6, 1037.7}},
        {black, {ManualScale(50), BoundAt("Left"), BindShift("Auto", 1000, 0)}, {112, 84.7, 444.8, 561.2}},
        {black, {BoundAt("ShortedgeBottom"), BindShift("Auto", 1000, 0)}, {49.5, 16, 744.1, 1010.4}},
        {black, {BoundAt("Right"), BindShift("Parallel", 1000, 0)}, {16, 16, 681.6, 1106.4}},
        {kMarkedPage, {ManualScale(150)}, {166, 316, 316, 391}},
        {kMarkedPage, {onA3, Feature("PageQVdmFullBleed", "ON")}, {118.3, 216, 218.3, 266}},
        {kMarkedPage, {ImageShift(500, -250, 0, 0)}, {164, 192, 264, 242}},
        {kMarkedPage, {Feature("PageQVdmRotate180", "ON")}, {577.6, 856.4, 677.6, 906.4}},
        {kMarkedPage, {Nup("4in1"), ImageShift(500, 0, 0, 0)}, {119.7, 123, 167.7, 147}},
        {kMarkedPage,
         {Nup("Poster22"), ImageShift(0, 500, 0, 0), BoundAt("Left"), BindShift("Parallel", 1000, 0)},
         {312, 464, 512, 564}},
    };
    for (const auto& row : cases) {
        const PrintRun run(JobOf({row.page}, JobTicket(row.settings)), L"A");
        const Box ink = run.Render(1).Ink().value();
        // The row number comes from the address of the element, so row must stay a reference into
        // cases; a copy would make the subtraction meaningless.
        EXPECT_TRUE(IsNear(row.ink).Matches(ink))
            << &row - cases << ": " << ink.left << ' ' << ink.top << ' ' << ink.right << ' ' << ink.bottom;
    }
}

TEST(LayoutFilter, ShiftsEachPageForItsSideOfTheSheet) {
    const struct {
        Settings job;
        // Goes into the first page's own ticket. Another tray there starts a new sheet, so page 2
        // is a front again, whereas a 4in1 there changes nothing: five pages still come out, with
        // their sides in turn.
        Settings ofFirstPage;
        // One letter per output page, F for front and B for back. Chapters at 2 and 5 give FFBFF,
        // since both pages must begin a sheet; two pages combined on a side give FFBBF, as the
        // side changes after every second page.
        const char* sides;
    } cases[] = {
        {{}, {}, "FFFFF"},
        {{Duplex()}, {}, "FBFBF"},
        {{Duplex()}, {Feature("PageQVdmInputTray", "TRAY3")}, "FFBFB"},
        {{Duplex()}, {Nup("4in1")}, "FBFBF"},
        {{Duplex(), Cover("Front", "PrintSimplex")}, {}, "FFBFB"},
        {{Duplex(), Feature("JobQVdmChapter", "ON").With(Parameter("JobQVdmChapterText", "2,5"))}, {}, "FFBFF"},
        {{Duplex(), Feature("JobQVdmCombination", "ON"), Feature("JobQVdmCombinationType", "2In1"),
          Feature("PageQVdmOutputPaperSize", "PaperSizeTwice")},
         {},
         "FFBBF"},
    };
    // Taken by copy, because the binding settings are appended to the row's list and the table is
    // const.
    for (auto [settings, ofFirstPage, expected] : cases) {
        settings.push_back(BoundAt("LongedgeLeft"));
        // Fronts and backs get different amounts, so that the distance as well as the direction
        // tells them apart.
        settings.push_back(BindShift("Parallel", 1000, 500));
        TestJob job = JobOf(std::vector(5, Page(Text("x", 116, 216))), JobTicket(settings));
        job.documents[0].pages[0].ticket = PartTicket(ofFirstPage);
        std::string sides;
        for (const PageText& text : PrintRun(job, L"A").Text()) {
            const double x = text.lines.at(0).originX;
            // The text starts at 116. A front moves right, away from the left binding; a back
            // moves left by its own 500, which is 48 units, to 68. Any other place gives '?',
            // which matches no expected string.
            sides += x > 116 ? 'F' : std::abs(x - (116 - 48)) < 1 ? 'B' : '?';
        }
        EXPECT_EQ(sides, expected);
    }
}

TEST(LayoutFilter, TicketsNameThePaperAndTheTurningEdgeOfWhatComesOut) {
    const struct {
        Settings settings;
        const char* mediaSize;
        const char* outputPaper;
        // The edge follows the binding: a short edge at the top turns on the short edge, a long
        // edge at the left on the long one. Empty means that no option is expected, which holds
        // for the booklet too, although it is set through the duplex feature.
        const char* jobDuplex;
    } cases[] = {
        {{PaperFeature("PageQVdmOutputPaperSize", kPaperA3)}, "ISOA3", "A3", ""},
        {{PaperFeature("PageQVdmPaperSize", {"UserPaper4097", "psk:CustomMediaSize", 10000, 20000, 2362, 4724})},
         "CustomMediaSize",
         "UserPaper4097",
         ""},
        {{Duplex("BookletNoreduction"), PaperFeature("PageQVdmOutputHalfPaperSize", kPaperA5)}, "ISOA5", "A5", ""},
        {{Duplex(), Nup("4in1"), BoundAt("ShortedgeTop")}, "ISOA4", "A4", "TwoSidedShortEdge"},
        {{Duplex(), Nup("4in1"), BoundAt("LongedgeLeft")}, "ISOA4", "A4", "TwoSidedLongEdge"},
    };
    for (const auto& [settings, mediaSize, outputPaper, jobDuplex] : cases) {
        TestJob job = NumberedJob(1, JobTicket(settings));
        // The same ticket at job, document and page level, so that the names have to be right at
        // all three.
        job.documents[0].ticket = job.documents[0].pages[0].ticket = job.ticket;
        const PrintRun run(job, L"A");
        const XpsFile& file = run.Output();
        for (const auto& ticket : {file.JobTicket(), file.DocumentTicket(1), file.Page(1).ticket}) {
            EXPECT_EQ(OptionOf(ticket, "psk:PageMediaSize"), mediaSize);
            EXPECT_EQ(OptionOf(ticket, "ns0000:PageQVdmOutputPaperSize"), outputPaper);
        }
        EXPECT_EQ(OptionOf(file.JobTicket(), "psk:JobDuplexAllDocumentsContiguously"), jobDuplex);
    }
}

// Both pages use one resource key for different things, and name their parts relative to their own folder.
// The printer combines the pages that come on a share of its sheet: half of it for two, a quarter for four, as the
// plug-in's ticket measures them.
TEST(LayoutFilter, CombinedPagesComeOnTheShareOfTheSheetThatThePlugInsTicketGives) {
    Workplace workplace;
    // Both rows start from this one ticket and differ just in the combination type, so the share
    // must be picked by that type.
    const std::string ticket = workplace.Ticket({L"bLayout=1", L"nLayoutMode=1"});
    const struct {
        const char* combination;
        double width, height;
    } cases[] = {
        {"2Repeat", kA4Height / 2, kA4Width},
        {"4Repeat", kA4Width / 2, kA4Height / 2},
    };
    for (const auto& [combination, width, height] : cases) {
        const PrintRun run(NumberedJob(2), L"A",
                           {.ticket = WithTicketOption(ticket, "JobQVdmCombinationType", combination)});
        // The two pages stay separate here, since the printer does the combining; they merely take
        // the size of their share, about 561 by 794 for a half and 397 by 561 for a quarter.
        ASSERT_EQ(run.Output().PageCount(), 2) << combination;
        EXPECT_THAT(run.Output().Page(1).width, DoubleNear(width, 2)) << combination;
        EXPECT_THAT(run.Output().Page(1).height, DoubleNear(height, 2)) << combination;
    }
}

// As the paper and the output paper do: pages placed by such a share would spill off its sheet.
TEST(LayoutFilter, AShareOfTheSheetOnWhichThePrintableAreaCannotLieFailsTheJob) {
    // Only the width is impossible: 7000 printable dots on a paper 3496 wide. The height fits
    // exactly, as 100 + 4760 + 100 = 4960, so the failure has to come from checking the width.
    const auto impossible = [](const std::string& name, const std::string& option) {
        return Feature(name, option)
            .Scored(name + "Width", 14800)
            .Scored(name + "Height", 21000)
            .Scored(name + "WidthDot", 3496)
            .Scored(name + "HeightDot", 4960)
            .Scored(name + "PrintableWidthDot", 7000)
            .Scored(name + "PrintableHeightDot", 4760)
            .Scored(name + "MarginDotX", 100)
            .Scored(name + "MarginDotY", 100)
            .DeviceName("psk:ISOA5");
    };
    const TicketSetting combination = Feature("JobQVdmCombination", "ON");
    const struct {
        Settings settings;
        // The message must name the share that the settings select: the half for a booklet, the
        // quarter for four pages combined.
        const char* share;
    } cases[] = {
        {{Duplex("BookletNoreduction"), impossible("PageQVdmOutputHalfPaperSize", "A5")},
         "PageQVdmOutputHalfPaperSize"},
        {{combination, Feature("JobQVdmCombinationType", "4Repeat"),
          impossible("PageQVdmOutputQuarterPaperSize", "A6")},
         "PageQVdmOutputQuarterPaperSize"},
    };
    for (const auto& [settings, share] : cases) {
        const PrintRun run(NumberedJob(1, JobTicket(settings)), L"A");
        EXPECT_EQ(run.Outcome(), JobOutcome::Failed) << share;
        EXPECT_THAT(run.Result().message,
                    HasSubstr(std::string("the ticket's ") + share +
                              " is impossible: a printable area of 7000 by 4760 dots at 100,100 on a paper of 3496 by "
                              "4960 dots"));
    }
}

TEST(LayoutFilter, MovedMarkupStillFindsItsResources) {
    TestPage local = Page(R"(<FixedPage.Resources><ResourceDictionary><SolidColorBrush x:Key="b" Color="#FF0000"/>)"
                          "</ResourceDictionary></FixedPage.Resources>" +
                          Rectangle(0, 0, 200, 200, "{StaticResource b}") +
                          ImageRectangle(0, 200, 200, 200, "../Images/green.png") + Text("R&D \"é\"", 50, 500));
    local.resources.push_back(PngImage("/D/Images/green.png", 0x00FF00));
    // The conversion comes last, after all the markup is put together. The page thus enters as
    // UTF-16, and its accented letter must survive the reading.
    local.markup = AsUtf16(local.markup);
    // The same key "b" as on the other page, but blue and from a separate dictionary. When 2in1
    // puts both pages on one sheet, the two meanings must not run together, or red or blue would
    // be missing.
    TestPage remote = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../d.dict"/></FixedPage.Resources>)" +
                           Rectangle(0, 0, 200, 200, "{StaticResource b}"));
    remote.resources.push_back(Dictionary("/D/d.dict", R"(<SolidColorBrush x:Key="b" Color="#0000FF"/>)"));

    for (const TicketSetting& layout : {Nup("1in1"), Nup("2in1"), Nup("Poster22"), Booklet()}) {
        const PrintRun run(JobOf({local, remote}, JobTicket({layout})), L"A");
        std::set<unsigned> colours;
        for (const Picture& sheet : RenderPages(run.OutputPath(), 24)) {
            // Samples every 40 units from 50 to 730 both ways and gathers the colours of all
            // sheets, because the place of each square depends on the layout. White and blended
            // edge colours may be among them, hence the superset below.
            for (int x = 50; x < 750; x += 40)
                for (int y = 50; y < 750; y += 40) colours.insert(sheet.At(x, y));
        }
        EXPECT_THAT(colours, testing::IsSupersetOf({0xFF0000u, 0x00FF00u, 0x0000FFu}));
        EXPECT_THAT(ReadText(ConvertToPdf(run.OutputPath())), testing::SizeIs(run.Output().PageCount()));
        // The parser hands over the text with its entities resolved, so they must be escaped again
        // on writing; a bare ampersand or quote would break the attribute.
        EXPECT_THAT(run.Output().Page(1).markup, HasSubstr("R&amp;D &quot;é&quot;"));
    }
}

// Such a page is not held whole; it streams through the parser, whose output must be as good.
TEST(LayoutFilter, PlacesAPageTooLargeToHold) {
    // The Data attribute is left open on purpose. The next line fills it with 9 MiB of blanks
    // before closing it, so the bulk lies within a single attribute value.
    const std::string path = R"(<Path Fill="#FF0000" Data="M 16,16 h 200 v 200 h -200 z)";
    const TestPage large = Page(path + std::string(9 << 20, ' ') + "\"/>" + Text("PAGE-1", 100, 500));
    for (const TicketSetting& layout : {Nup("1in1"), Nup("2in1")}) {
        const PrintRun run(JobOf({large}, JobTicket({layout})), L"A");
        EXPECT_EQ(run.Render(1, 24).At(60, 60), 0xFF0000u);
        // The label comes after the huge attribute, so finding it proves that the markup was
        // carried through to its end.
        EXPECT_EQ(Cells(run), std::vector<std::string>{"1"});
    }
}

TEST(LayoutFilter, NoFailureCostsAPageUnnoticed) {
    for (const Settings& settings : {Settings{Nup("2in1"), Cover("Front", "PrintSimplex"), Cover("Back", "Blank")},
                                     Settings{Nup("Poster22")}, Settings{Booklet()}}) {
        TestJob job = NumberedJob(2, JobTicket(settings));
        // Tickets on the document and on the second page as well, so that setting a ticket can
        // fail at those levels too.
        job.documents[0].ticket = job.documents[0].pages[1].ticket = job.ticket;
        std::map<PipelineCall, int> calls;
        const auto count = [&calls](PipelineCall call, std::string_view) { return ++calls[call], S_OK; };
        // An undisturbed run counts the calls of each kind. It must print, since otherwise the
        // failures below would prove nothing.
        ASSERT_EQ(PrintRun(job, L"A", {.observer = count}).Outcome(), JobOutcome::Printed);
        for (const auto kind : {PipelineCall::SendPart, PipelineCall::WriteBytes, PipelineCall::SetPrintTicket}) {
            // Fails the first call, one in the middle and the last: with 10 calls these are 1, 6
            // and 10. The last matters most, as by then the other output is already written.
            for (const int call : {1, calls[kind] / 2 + 1, calls[kind]})
                EXPECT_EQ(PrintRun(job, L"A", {.observer = FailCall(call, kind)}).Outcome(), JobOutcome::Failed);
        }

        // An element that is never closed. This replaces the page, ticket included, so it has to
        // come after the runs that use the intact job.
        job.documents[0].pages[1] = Page("<Canvas>");
        EXPECT_EQ(PrintRun(job, L"A").Outcome(), JobOutcome::Failed);
    }
}

// Sends the pages on as they come, and the sequence and its documents only at the end.
class PagesFirst final : public xps::CXpsFilter {
public:
    PagesFirst() : CXpsFilter(L"Test") {}

private:
    // The ComPtr takes its own reference, which keeps the part alive after this call returns and
    // until it is sent at the end.
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override { sequence_ = &sequence; }
    void OnFixedDocument(IFixedDocument& document) override { documents_.emplace_back(&document); }
    void OnEndOfParts() override {
        // The sequence goes before its documents; by now the pages have already passed, which is
        // the wrong order the test wants.
        Send(*sequence_.Get());
        for (const auto& document : documents_) Send(*document.Get());
    }

    ComPtr<IFixedDocumentSequence> sequence_;
    std::vector<ComPtr<IFixedDocument>> documents_;
};

TEST(LayoutFilter, RefusesAPageBeforeTheSequence) {
    std::vector<host::Filter> filters(1);
    filters[0] = {.name = "test", .object = MakeObject<PagesFirst>()};
    // Appended after the test filter, so the built filters receive the parts in the order it sends
    // them.
    std::ranges::move(BuiltFilters(L"A"), std::back_inserter(filters));
    host::Pipeline pipeline(std::move(filters));
    const PrintRun run(NumberedJob(1, JobTicket({})), pipeline);
    EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
    // The message names the filter and the page, which shows that the layout filter refused it and
    // not the filter in front.
    EXPECT_THAT(run.Result().message, HasSubstr("VELDRX_A at /D/Pages/1.fpage: Call failed (0x80004005)"));
}

// Nothing moves a page on paper of its own size, and it is still rewritten: it takes the paper's size and printable
// area, keeps its other attributes, and its content goes into a Canvas clipped to what the device can print; so does
// a page too large to hold, which streams through the parser.
TEST(LayoutFilter, APageAloneTakesThePapersSizeAndIsClippedToItsPrintableArea) {
    // The page calls itself 816 by 1056, unlike the paper's 793.6 by 1122.4, so a size that was
    // merely passed on would be noticed. BleedBox stands for the attributes that must be kept.
    const std::string root =
        Format(R"(<FixedPage xmlns="%s" BleedBox="0,0,800,1100" Width="816.00" Height="1056.00">)", xmlns::kPageMarkup);
    // The blanks follow the closing tag, where XML allows them, so both runs have the same content
    // and differ in size alone. The expected ending shows that they are not carried over.
    for (const size_t padding : {size_t{0}, size_t{9} << 20}) {
        TestPage page;
        page.markup = root + "</FixedPage>" + std::string(padding, ' ');
        const PrintRun run(JobOf({page}, JobTicket({})), L"A");
        const std::string& markup = run.Output().Page(1).markup;
        EXPECT_TRUE(markup.starts_with(R"(<?xml version="1.0" encoding="utf-8"?><FixedPage )")) << padding;
        // The leading blank in each string makes it match a whole attribute name and not the tail
        // of a longer one.
        for (const char* attribute :
             {R"( BleedBox="0,0,800,1100")", R"( Width="793.600000")", R"( Height="1122.400000")",
              R"( ContentBox="16.000000,16.000000,761.600000,1090.400000")"})
            EXPECT_THAT(markup, HasSubstr(attribute)) << padding;
        // ContentBox holds a corner and a size, the clip holds edges: 16 + 761.6 = 777.6 and 16 +
        // 1090.4 = 1106.4. Even an empty page gets its Canvas.
        EXPECT_TRUE(markup.ends_with(R"("><Canvas Clip="M 16.000000,16.000000 L 777.600000,16.000000 L 777.600000,)"
                                     "1106.400000 L 16.000000,1106.400000 z\"></Canvas>\n</FixedPage>"))
            << markup;
    }
}

}  // namespace
}  // namespace orbelis::test
