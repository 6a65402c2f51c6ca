// The watermark filter, with the plug-in's own ticket, against laying one PDF over another.
#include "tests/bench/benchmark.h"
#include "tests/bench/print_cost.h"
#include "tests/support/outside_tool.h"
#include "tests/support/road/workplace.h"

namespace orbelis::bench {
namespace {

using namespace test;

Rows MeasureWatermark() {
    const JobFile job(LongTextJob(1000, Workplace().Ticket({L"bWmk=1"})));
    const JobFile stamp(JobOf({Page(Text("CONFIDENTIAL", 100, 560, 72))}));
    const double ours = AddedByFilters(job.path, L"B");
    const double peer = PeerMilliseconds({"qpdf", UnixPath(JobAsPdf(job)), "--overlay", UnixPath(JobAsPdf(stamp)),
                                          "--repeat=1", "--", UnixPath(job.path + L".marked.pdf")});
    return {{"Watermark, 1,000 pages", ours, "qpdf --overlay", peer, 1.5}};
}

const Benchmark kWatermark("watermark", MeasureWatermark);

}  // namespace
}  // namespace orbelis::bench
