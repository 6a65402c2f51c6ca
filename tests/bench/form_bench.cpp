// Printing with a form against laying one PDF over another.
#include "base/encoding.h"
#include "tests/bench/benchmark.h"
#include "tests/bench/print_cost.h"
#include "tests/support/outside_tool.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::bench {
namespace {

using namespace test;

// The order matters: the capture run has to write form.QFO before the second job, whose ticket
// names the same path, can print with it. Ours is what filter E adds to printing 1,000 pages of
// text. The peer lays the one-page letterhead over a PDF of the same text job, and both PDFs are
// made before its timing starts. Ours may take at most 1.5 times as long.
Rows MeasureFormPrint() {
    const TemporaryFolder folder;
    const auto ticket = [&](const std::string& feature) {
        const TicketSetting file = Parameter("JobQVdmOverlayFileName", ToUtf8(folder / L"form.QFO"));
        return TicketBuilder::A4Job().Set(Feature(feature, "ON")).Set(file).FullSize().Xml();
    };
    const TestJob form = JobOf({Page(Text("Letterhead", 60, 40))}, ticket("JobQVdmOverlayCreate"));
    const PrintRun capture(form, L"D");
    ReadFileText(folder / L"form.QFO");  // throws without a form, when there would be nothing to measure
    const JobFile formJob(form);
    const JobFile job(LongTextJob(1000, ticket("JobQVdmOverlayPrint")));
    const double ours = AddedByFilters(job.path, L"E");
    const double peer = PeerMilliseconds({"qpdf", UnixPath(JobAsPdf(job)), "--overlay", UnixPath(JobAsPdf(formJob)),
                                          "--repeat=1", "--", UnixPath(folder / L"out.pdf")});
    return {{"Form print, 1,000 pages", ours, "qpdf --overlay", peer, 1.5}};
}

const Benchmark kFormPrint("form-print", MeasureFormPrint);

}  // namespace
}  // namespace orbelis::bench
