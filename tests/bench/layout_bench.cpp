// The layout filter against a PDF imposer, and on a job ten times as long. A filter's figure is what it adds to the
// same job printed with no filter, the two in turns. A row that sets one job against another, the pages with tickets
// against those without or the job ten times as long against its reference, measures the two in turns too, five times
// each: it gives the ratio of the least figures and the range of one round's ratio, as a single timing of a whole job
// is at the mercy of whatever else the machine does, which only ever adds to it.
#include "tests/bench/benchmark.h"
#include "tests/bench/print_cost.h"
#include "tests/support/outside_tool.h"
#include "tests/support/ticket_builder.h"

namespace orbelis::bench {
namespace {

using namespace test;

constexpr int kPages = 1000;

const TicketSetting kPlain = Feature("PageQVdmNin1", "OFF");
const TicketSetting kFourUp = Feature("PageQVdmNin1", "ON").With(Feature("PageQVdmNin1Type", "4in1"));
const TicketSetting kBooklet = Feature("PageQVdmDuplexType", "Booklet");

TestJob TextJob(int pages, const TicketSetting& layout) {
    return LongTextJob(pages, TicketBuilder::A4Job().Set(layout).FullSize().Xml());
}

// Each page with a ticket of its own, as many applications write them.
TestJob WithPageTickets(TestJob job) {
    const std::string ticket = TicketBuilder::A4Job().Xml();
    for (TestPage& page : job.documents.at(0).pages) page.ticket = ticket;
    return job;
}

Rows MeasureLayout() {
    const TestJob plain = TextJob(kPages, kPlain);
    const JobFile fourUp(TextJob(kPages, kFourUp));
    const JobFile ticketed(WithPageTickets(TextJob(kPages, kFourUp)));
    const double saxPass = SaxPassMilliseconds(plain);
    const double ours = AddedByFilters(fourUp.path, L"A");
    const double peer = PeerMilliseconds(
        {"/usr/lib/cups/filter/pdftopdf", "1", "user", "title", "1", "number-up=4", UnixPath(JobAsPdf(fourUp))});
    return {
        {"4-up, 1,000 pages", ours, "pdftopdf", peer, 1.5},
        {"4-up, 1,000 pages", ours, "a bare SAX pass", saxPass},
        {"One page on each sheet", AddedByFilters(JobFile(plain).path, L"A"), "a bare SAX pass", saxPass},
        AddedInRounds({.work = "4-up, 1,000 pages with tickets", .reference = "without", .limit = 1.3}, ticketed.path,
                      fourUp.path, L"A"),
    };
}

Rows MeasureGrowth(const std::string& name, const TicketSetting& layout) {
    const JobFile shorter(TextJob(kPages, layout));
    const JobFile longer(TextJob(10 * kPages, layout));
    return {
        PrintsInRounds({.work = name + ", 10,000 pages", .reference = "1,000 pages", .limit = 12}, longer.path,
                       shorter.path, L"A"),
        {name + ", peak memory at 10,000 pages", PrintPeakMegabytes(longer.path, L"A"), "1,000 pages",
         PrintPeakMegabytes(shorter.path, L"A"), 2, "MB"},
    };
}

const Benchmark kLayout("layout", MeasureLayout);
const Benchmark kNupGrowth("nup-growth", [] { return MeasureGrowth("4-up", kFourUp); });
const Benchmark kBookletGrowth("booklet-growth", [] { return MeasureGrowth("Booklet", kBooklet); });

}  // namespace
}  // namespace orbelis::bench
