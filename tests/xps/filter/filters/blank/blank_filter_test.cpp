/*
 * Runs whole print jobs through the filter that drops blank pages and checks which parts come out.
 * Many tests put a doubtful page beside a numbered page that draws, so that the page count shows
 * whether the doubtful one stayed. Observers count or fail single pipeline calls, to show what the
 * filter reads and how it takes a failure. The last two tests build a pipeline by hand, with
 * PartLog behind the filter and, in one of them, SecondSequence before it, because the order in
 * which held parts are sent shows only between filters.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <semaphore>

#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"
#include "xps/filter/framework/pipeline/xps_filter.h"
#include "xps/filter/framework/ticket/ticket_xml.h"

namespace orbelis::test {
namespace {

using namespace testing;

const std::string kTicket = TicketBuilder::A4Job().Set(Feature("JobQVdmDeleteBlankPaper", "ON")).Xml();

std::string WithResource(const std::string& resource, const std::string& content) {
    return "<FixedPage.Resources><ResourceDictionary>" + resource + "</ResourceDictionary></FixedPage.Resources>" +
           content;
}

TEST(BlankFilter, OnlyPagesThatDrawNothingGo) {
    const std::string brushed = Rectangle(0, 0, 9, 9, "{StaticResource k}");
    const std::string black = R"(<SolidColorBrush Color="#000000" x:Key="k"/>)";
    // Builds glyphs with an empty text and puts Indices in before the closing "/>". The markup
    // from Text must end as an empty element: without a "/>" rfind gives npos and insert throws
    // std::out_of_range.
    const auto indexed = [](std::string_view fill) {
        std::string glyphs = Text("", 9, 9, 32, fill);
        return glyphs.insert(glyphs.rfind("/>"), R"( Indices="36;37")");
    };
    // The flag says whether the page stays. Two rows differ only in where a canvas of opacity 0
    // ends: in the first, the empty inner canvas closes before the rectangle, which the outer one
    // must still hide; in the second, the transparent canvas is itself empty, so the rectangle
    // after it is seen and the page stays. White fills, the fully transparent "#00FF0000" and a
    // text of spaces leave nothing to see, whereas an image keeps its page even if it is white.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {Rectangle(0, 0, 9, 9, "#FFFFFF") + Rectangle(0, 0, 9, 9, "#00FF0000") + Text("  ", 9, 9), false},
        {R"(<Canvas Opacity="0"><Canvas/>)" + Rectangle(0, 0, 9, 9) + "</Canvas>", false},
        {R"(<Canvas Opacity="0"/>)" + Rectangle(0, 0, 9, 9), true},
        // An opacity that is no number reads as 0.
        {R"(<Canvas Opacity="none">)" + Rectangle(0, 0, 9, 9) + "</Canvas>", false},
        {R"(<Canvas Opacity="0.5">)" + Rectangle(0, 0, 9, 9) + "</Canvas>", true},
        {Text("a", 9, 9), true},
        {Text("a", 9, 9, 32, "#FFFFFF"), false},
        {ImageRectangle(0, 0, 9, 9, "/white.png"), true},
        // A mask draws nothing itself, but an image is never taken for nothing.
        {R"(<Path Fill="#FFFFFF" Data="M0,0 L9,9 L0,9 Z"><Path.OpacityMask><SolidColorBrush Color="#FF000000"/>)"
         "</Path.OpacityMask></Path>",
         false},
        {R"(<Path Fill="#FFFFFF" Data="M0,0 L9,9 L0,9 Z"><Path.OpacityMask><ImageBrush ImageSource="/white.png" )"
         R"(Viewbox="0,0,1,1" ViewboxUnits="Absolute" Viewport="0,0,9,9" ViewportUnits="Absolute"/>)"
         "</Path.OpacityMask></Path>",
         true},
        {WithResource(black, ""), false},
        {WithResource(black, brushed), true},
        {WithResource(R"(<SolidColorBrush x:Key="k" Color="#FFFFFF"/>)", brushed), false},
        {WithResource(black, R"(<Path Fill="{StaticResource k}" Stroke="#FFFFFF" Data="M0,0 L9,9"/>)"), true},
        // Any paint that draws keeps the page, whichever reference comes last.
        {WithResource(black + R"(<SolidColorBrush x:Key="w" Color="#FFFFFF"/>)",
                      R"(<Path Fill="{StaticResource k}" Stroke="{StaticResource w}" Data="M0,0 L9,9"/>)"),
         true},
        {WithResource(R"(<PathGeometry x:Key="g" Figures="M0,0 L9,9"/>)",
                      R"(<Path Fill="#000000" Data="{StaticResource g}"/>)"),
         true},
        {R"(<Path Stroke="#FFFFFF" Fill="#000000" Data="M0,0 L9,9 L0,9 Z"/>)", true},
        // Only the profile knows whether three channels of nought are white; five to eight are inks, and none is paper.
        {Rectangle(0, 0, 9, 9, "ContextColor /p.icc 1,0,0,0"), true},
        {Rectangle(0, 0, 9, 9, "ContextColor /p.icc 0,0,0,0"), false},
        {Rectangle(0, 0, 9, 9, "ContextColor /p.icc 1,0,0,0,0,0"), false},
        {Rectangle(0, 0, 9, 9, "ContextColor /p.icc 1,0,0,0,0,0,0,0,0"), false},
        {Rectangle(0, 0, 9, 9, "ContextColor /p.icc 1,0,0,0,0,0.3"), true},
        {Text("\u200B", 9, 9), true},
        // Glyphs may be drawn from their indices alone, with an empty text.
        {indexed("#000000"), true},
        {indexed("#FFFFFF"), false},
    };
    for (const auto& [content, stays] : cases) {
        // Both resources go with every page, whether its content refers to them or not, so that a
        // row can name /p.icc or /white.png without setting anything up.
        TestPage page = Page(content);
        page.resources.push_back({"/p.icc", "application/vnd.ms-color.iccprofile", "profile"});
        page.resources.push_back(PngImage("/white.png", 0xFFFFFF));
        // The second page draws, so a dropped first page gives a count of 1 and a kept one a count
        // of 2. Without it a blank row would end the job, as a job of blank pages does.
        EXPECT_EQ(PrintRun(JobOf({page, NumberedPage(2)}, kTicket), L"N").Output().PageCount(), stays ? 2 : 1)
            << content;
    }
}

TEST(BlankFilter, ReadsEachPageToItsEnd) {
    // The rectangle already proves that the page draws, so a filter that stopped at the first
    // paint would never meet the canvas left open behind it. The job has to fail for that canvas.
    const TestPage broken = Page(Rectangle(0, 0, 9, 9) + "<Canvas>");
    EXPECT_EQ(PrintRun(JobOf({broken, NumberedPage(2)}, kTicket), L"N").Outcome(), JobOutcome::Failed);
}

// Only a page that is judged has its own ticket read; a blank one fails as well as one that draws.
TEST(BlankFilter, FailsOnAPageTicketThatCannotBeReadOnlyWhenItJudgesThePage) {
    const std::string off = TicketBuilder::A4Job().Set(Feature("JobQVdmDeleteBlankPaper", "OFF")).Xml();
    // The feature is ON here as in kTicket, but the property leaves blank paper to the printer, so
    // the filter does not judge the page and its bad ticket does no harm.
    const std::string byPrinter = TicketBuilder::A4Job()
                                      .Set(Feature("JobQVdmDeleteBlankPaper", "ON"))
                                      .Set(Property("QVdmSaveBlankPaper", "Printer"))
                                      .Xml();
    const std::pair<std::string, JobOutcome> cases[] = {
        {kTicket, JobOutcome::Failed},
        {off, JobOutcome::Printed},
        {byPrinter, JobOutcome::Printed},
    };
    // Two contents with three job tickets each make six runs. The empty page and the drawing one
    // must end alike, so the verdict on the markup cannot decide whether the page ticket is read.
    for (const std::string& content : {std::string(), Rectangle(0, 0, 9, 9)}) {
        TestPage page = Page(content);
        page.ticket = "<page/>";  // no PrintTicket
        for (const auto& [ticket, outcome] : cases) {
            const PrintRun run(JobOf({page, NumberedPage(2)}, ticket), L"N");
            EXPECT_EQ(run.Outcome(), outcome) << content << ticket;
        }
    }
}

TEST(BlankFilter, FollowsReferencesIntoDictionaryParts) {
    // The pages share one dictionary part and differ only in the key, so the verdict has to come
    // from the brush that the key finds. "../r.dict" is resolved against the page's own part: from
    // /D/Pages/1.fpage it leads to /D/r.dict, the name under which the part is added.
    const auto painted = [](const std::string& key) {
        TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../r.dict"/></FixedPage.Resources>)" +
                             Rectangle(0, 0, 9, 9, "{StaticResource " + key + "}"));
        page.resources.push_back(Dictionary("/D/r.dict", R"(<SolidColorBrush x:Key="ink" Color="#000000"/>)"
                                                         R"(<SolidColorBrush x:Key="paper" Color="#FFFFFF"/>)"));
        return page;
    };
    const PrintRun run(JobOf({painted("paper"), painted("ink")}, kTicket), L"N");
    // An ASSERT, because looking at page 1 means something only if exactly one page is left.
    ASSERT_EQ(run.Output().PageCount(), 1);
    // The markup holds the key but not the dictionary, so "ink" in it tells that the black page
    // stayed and the white one went.
    EXPECT_THAT(run.Output().Page(1).markup, HasSubstr("ink"));
}

// Once in each document, however many of its pages use it.
TEST(BlankFilter, ReadsADictionaryPartOnceADocument) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../r.dict"/></FixedPage.Resources>)" +
                         Rectangle(0, 0, 9, 9, "{StaticResource paper}"));
    page.resources.push_back(Dictionary("/D/r.dict", R"(<SolidColorBrush x:Key="paper" Color="#FFFFFF"/>)"));
    TestJob job = JobOf({page, page, NumberedPage(3)}, kTicket);
    job.documents.push_back({{page, page, NumberedPage(3)}});
    // Atomic, as the filters run side by side and the observer may be called from another thread
    // than the test's.
    std::atomic<int> reads = 0;
    // Returning S_OK lets the observed call go ahead. Only opening the stream counts as a read.
    const auto count = [&](PipelineCall call, std::string_view part) {
        if (call == PipelineCall::GetStream && part.ends_with("r.dict")) ++reads;
        return S_OK;
    };
    EXPECT_EQ(PrintRun(job, L"N", {.observer = count}).Output().PageCount(), 2);
    // Four pages refer to the dictionary, two in each of the two documents. A count of 4 would
    // mean a read for each page, and 1 would mean that a result was carried from one document to
    // the next.
    EXPECT_EQ(reads, 2);
}

TEST(BlankFilter, APageWhoseDictionaryCannotBeReadStays) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="../r.dict"/></FixedPage.Resources>)" +
                         Rectangle(0, 0, 9, 9, "{StaticResource paper}"));
    page.resources.push_back(Dictionary("/D/r.dict", R"(<SolidColorBrush x:Key="paper" Color="#FFFFFF"/>)"));
    // The readable run is the control: the brush is white, the page goes and 1 page is left. With
    // the stream failing, the filter cannot know the paint and keeps the page, so both pages come
    // out.
    for (const bool readable : {true, false}) {
        const auto failRead = [&](PipelineCall call, std::string_view part) {
            return !readable && call == PipelineCall::GetStream && part.ends_with("r.dict") ? E_FAIL : S_OK;
        };
        const PrintRun run(JobOf({page, NumberedPage(2)}, kTicket), L"N", {.observer = failRead});
        EXPECT_EQ(run.Output().PageCount(), readable ? 1 : 2);
    }
}

TEST(BlankFilter, ABlankDocumentVanishesAndOnlyABlankJobIsCancelled) {
    TestJob job = NumberedJob(1, kTicket);
    job.documents.push_back({{Page("")}});
    // The second document has only a blank page, so its own part goes with that page. In the next
    // run nothing is left at all, and the filter ends the job, which is an outcome of its own and
    // not a failure.
    EXPECT_EQ(PrintRun(job, L"N").Output().DocumentCount(), 1);
    EXPECT_EQ(PrintRun(JobOf({Page("")}, kTicket), L"N").Outcome(), JobOutcome::EndedByFilter);
}

// Sends the sequence again before the second document, now with a ticket that switches the filter off. The filters
// run side by side, and the sequence is one object: its ticket changes only once the next filter has read it.
class SecondSequence final : public xps::CXpsFilter {
public:
    explicit SecondSequence(std::binary_semaphore& ticketRead) : ticketRead_(ticketRead) {}

private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override {
        // Kept beyond this call, because OnFixedDocument changes the ticket of this same object
        // and sends it again.
        sequence_ = &sequence;
        Send(sequence);
    }
    void OnFixedDocument(IFixedDocument& document) override {
        if (++documents_ == 2) {
            // Waits until the ticket that switches the filter on has been read; otherwise the OFF
            // ticket could replace it first, and the blank page would never be judged. The limit
            // of ten seconds turns a missing read into an error instead of a test that hangs.
            EXPECT_TRUE(ticketRead_.try_acquire_for(std::chrono::seconds(10))) << "the ticket was never read";
            const std::string off = TicketBuilder::A4Job().Set(Feature("JobQVdmDeleteBlankPaper", "OFF")).Xml();
            SetPartPrintTicket(*sequence_.Get(), xps::CFilterTicketDom(xps::ParseTicketXml(off)));
            Send(*sequence_.Get());
        }
        Send(document);
    }

    std::binary_semaphore& ticketRead_;
    ComPtr<IFixedDocumentSequence> sequence_;
    int documents_ = 0;
};

// Writes down the parts that reach it, and passes on the first sequence only, as a package holds one.
class PartLog final : public xps::CXpsFilter {
public:
    explicit PartLog(std::string& log) : log_(log) {}

private:
    void OnXpsDocument(IXpsDocument& document) override {
        // One letter is written for each part before it is sent on, so the log keeps the order of
        // arrival.
        log_ += 'X';
        Send(document);
    }
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override {
        log_ += 'S';
        // std::exchange gives the old flag and sets it in one step: false for the first sequence,
        // which is sent, and true for later ones, which are only logged.
        if (!std::exchange(sentSequence_, true)) Send(sequence);
    }
    void OnFixedDocument(IFixedDocument& document) override {
        log_ += 'D';
        Send(document);
    }
    void OnFixedPage(IFixedPage& page) override {
        log_ += 'P';
        Send(page);
    }

    std::string& log_;
    bool sentSequence_ = false;
};

// A document of blank pages stays with its sequence: it never follows the next one.
TEST(BlankFilter, DropsABlankDocumentWhenAnotherSequenceBegins) {
    std::string log;
    std::binary_semaphore ticketRead(0);
    // Lets only the first read release the semaphore. A binary semaphore holds at most 1, and a
    // second release before the acquire would go beyond that, which the standard does not allow.
    std::atomic_flag counted;
    const auto watch = [&](PipelineCall call, std::string_view part) {
        if (call == PipelineCall::GetPrintTicket && part == "/Job.fdseq" && !counted.test_and_set()) {
            ticketRead.release();
        }
        return S_OK;
    };
    std::vector<host::Filter> filters;
    // SecondSequence has to stand before the filter under test to feed it, and PartLog behind it
    // to see what it lets through.
    filters.push_back({.name = "second sequence", .object = MakeObject<SecondSequence>(ticketRead)});
    for (host::Filter& filter : BuiltFilters(L"N")) filters.push_back(std::move(filter));
    filters.push_back({.name = "log", .object = MakeObject<PartLog>(log)});
    host::Pipeline pipeline(std::move(filters));
    const TestJob job{.documents = {{{Page("")}}, {{NumberedPage(1)}}}, .ticket = kTicket};
    EXPECT_EQ(PrintRun(job, pipeline, {.observer = watch}).Outcome(), JobOutcome::Printed);
    // Two sequences and two documents go in, but one S and one D come out: the first sequence is
    // dropped with its blank document, while the package still goes first. A blank document held
    // too long would show as a second D.
    EXPECT_EQ(log, "XSDP");
}

// The parts around the pages wait for the first page that stays, and then go before it in their usual order.
TEST(BlankFilter, HeldPartsGoJustBeforeTheFirstPageThatStays) {
    std::string log;
    std::vector<host::Filter> filters = BuiltFilters(L"N");
    filters.push_back({.name = "log", .object = MakeObject<PartLog>(log)});
    host::Pipeline pipeline(std::move(filters));
    const PrintRun run(JobOf({Page(""), Page(""), NumberedPage(3), Page(""), NumberedPage(5)}, kTicket), pipeline);
    // Pages 1 and 2 send nothing, page 3 brings the package, the sequence and the document before
    // it, page 4 is dropped, and page 5 goes alone.
    EXPECT_EQ(log, "XSDPP");
    ASSERT_EQ(run.Output().PageCount(), 2);
    EXPECT_THAT(run.Output().Page(1).markup, HasSubstr("PAGE-3"));
    EXPECT_THAT(run.Output().Page(2).markup, HasSubstr("PAGE-5"));
}

}  // namespace
}  // namespace orbelis::test
