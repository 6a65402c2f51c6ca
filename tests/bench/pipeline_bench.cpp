// The price of the filters when none has anything to do.
#include <algorithm>

#include "base/format.h"
#include "tests/bench/benchmark.h"
#include "tests/bench/print_cost.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::bench {
namespace {

using namespace test;

constexpr int kPages = 1000;
const FilterLetters kAllFilters;
// The layout filter has no switch: it clips even a plain page to the printable area, and has its own row for that.
const FilterLetters kSwitchableFilters = L"D,N,P,M,E,B,H,V,C,F";

TestJob TextJob(int pages) {
    return LongTextJob(pages, TicketBuilder::A4Job().FullSize().Xml());
}

// Every page has a ticket of its own, which no filter can have seen before.
double MillisecondsWithPageTickets(int settingsInTicket) {
    TicketBuilder ticket = TicketBuilder::A4Job();
    for (int i = 0; i < settingsInTicket; ++i) ticket.Set(Feature(Format("PageQVdmSetting%d", i), "ON").Ref(i));
    TestJob job = JobOf(std::vector(20, Page("")), ticket.Xml());
    for (int number = 0; TestPage & page : job.documents[0].pages) {
        page.ticket = ticket.Set(Parameter("PageQVdmSetting0", ++number)).Xml();
    }
    return PrintMilliseconds(JobFile(job).path, kAllFilters);
}

Rows MeasureIdleFilters() {
    const TestJob job = TextJob(kPages);
    const JobFile file(job);
    const double without = PrintMilliseconds(file.path, L"none");
    const double saxPass = SaxPassMilliseconds(job);

    host::Pipeline pipeline(BuiltFilters(kSwitchableFilters));
    const PrintRun run(job, pipeline);
    const double pagesRead =
        std::ranges::count_if(run.PartsRead(), [](const auto& name) { return name.ends_with(".fpage"); });
    return {
        {"1,000 pages without filters", without, "a bare SAX pass", saxPass},
        {"Added by the ten filters with a switch, all off", AddedByFilters(file.path, kSwitchableFilters),
         "a bare SAX pass", saxPass, 1},
        {"Markup that they read", pagesRead, "the job", kPages, 0, "pages"},
    };
}

Rows MeasureGrowth() {
    const JobFile shorter(TextJob(kPages));
    const JobFile longer(TextJob(10 * kPages));
    return {
        {"10,000 pages, all filters off", PrintMilliseconds(longer.path, kAllFilters), "1,000 pages",
         PrintMilliseconds(shorter.path, kAllFilters), 12},
        {"Peak memory, 10,000 pages", PrintPeakMegabytes(longer.path, kAllFilters), "1,000 pages",
         PrintPeakMegabytes(shorter.path, kAllFilters), 2, "MB"},
        {"Page tickets of 1,000 settings", MillisecondsWithPageTickets(1000), "of 100",
         MillisecondsWithPageTickets(100), 12},
    };
}

const Benchmark kIdle("idle-filters", MeasureIdleFilters);
const Benchmark kGrowth("pipeline-growth", MeasureGrowth);

}  // namespace
}  // namespace orbelis::bench
