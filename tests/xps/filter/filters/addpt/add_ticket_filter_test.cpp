/*
 * Prints small jobs through the filter and checks which ticket each document and page ends up
 * with, and what becomes of the job when a ticket call fails.
 */
#include <gmock/gmock.h>

#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

// The filter reads no ticket, so any XML will do.
TEST(AddTicketFilter, GivesEachPartTheNearestTicket) {
    // Pages count through the job: page 3 is the only page of the second document, which has no
    // ticket and so falls back to the job's.
    TestJob job{.documents = {NumberedJob(2).documents[0], NumberedJob(1).documents[0]}, .ticket = "<job/>"};
    job.documents[0].ticket = "<document/>";
    job.documents[0].pages[1].ticket = "<page/>";
    const PrintRun run(job, L"F");
    const XpsFile& file = run.Output();
    EXPECT_THAT((std::vector{file.DocumentTicket(1), file.Page(1).ticket, file.Page(2).ticket, file.DocumentTicket(2),
                             file.Page(3).ticket}),
                testing::ElementsAre("<document/>", "<document/>", "<page/>", "<job/>", "<job/>"));
}

TEST(AddTicketFilter, PrintsWithoutTicketsButNotPastOneItCannotGet) {
    EXPECT_EQ(PrintRun(NumberedJob(1), L"F").Output().Page(1).ticket, std::nullopt);
    EXPECT_EQ(PrintRun(NumberedJob(1, "<job/>"), L"F", {.observer = FailCall(2, PipelineCall::SetPrintTicket)})
                  .Output()
                  .PageCount(),
              1);
    // Failing to set a ticket, as above, still yields the page; failing to get one fails the job.
    EXPECT_EQ(
        PrintRun(NumberedJob(1, "<job/>"), L"F", {.observer = FailCall(3, PipelineCall::GetPrintTicket)}).Outcome(),
        JobOutcome::Failed);
}

}  // namespace
}  // namespace orbelis::test
