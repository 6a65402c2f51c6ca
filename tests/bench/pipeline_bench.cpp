// The price of the filters when none has anything to do. The rows that set one whole job against another print the two
// in turns, five times each, and give the ratio of the least times and the range of one round's ratio, as a single
// timing of a whole job is at the mercy of whatever else the machine does, which only ever adds to it.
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
TestJob JobWithPageTickets(int settingsInTicket) {
    TicketBuilder ticket = TicketBuilder::A4Job();
    for (int i = 0; i < settingsInTicket; ++i) ticket.Set(Feature(Format("PageQVdmSetting%d", i), "ON").Ref(i));
    TestJob job = JobOf(std::vector(20, Page("")), ticket.Xml());
    for (int number = 0; TestPage & page : job.documents[0].pages) {
        page.ticket = ticket.Set(Parameter("PageQVdmSetting0", ++number)).Xml();
    }
    return job;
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
    const JobFile manySettings(JobWithPageTickets(1000)), fewSettings(JobWithPageTickets(100));
    return {
        PrintsInRounds({.work = "10,000 pages, all filters off", .reference = "1,000 pages", .limit = 12}, longer.path,
                       shorter.path, kAllFilters),
        {"Peak memory, 10,000 pages", PrintPeakMegabytes(longer.path, kAllFilters), "1,000 pages",
         PrintPeakMegabytes(shorter.path, kAllFilters), 2, "MB"},
        PrintsInRounds({.work = "Page tickets of 1,000 settings", .reference = "of 100", .limit = 12},
                       manySettings.path, fewSettings.path, kAllFilters),
    };
}

const Benchmark kIdle("idle-filters", MeasureIdleFilters);
const Benchmark kGrowth("pipeline-growth", MeasureGrowth);

}  // namespace
}  // namespace orbelis::bench
