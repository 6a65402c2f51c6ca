/*
 * Checks the filter that takes private items out of print tickets and can name the job after its
 * document. JobWithTicketsEverywhere puts one ticket at every level but leaves page 2 without, and
 * the tests compare the tickets in the printed file with those that went in. The naming test also
 * sets up a queued job, from which the document's name comes.
 */
#include <gmock/gmock.h>

#include "host/queue/queued_job.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

TestJob JobWithTicketsEverywhere(const std::string& ticket) {
    TestJob job = NumberedJob(3, ticket);
    // Four tickets in all: the job's from NumberedJob, the document's, and those of pages 1 and 3.
    // Page 2 stays without, to show that none is made up for it.
    job.documents[0].ticket = job.documents[0].pages[0].ticket = job.documents[0].pages[2].ticket = ticket;
    return job;
}

TEST(CleanUpFilter, TakesPrivateItemsOutOfEveryTicket) {
    const std::string ticket = TicketBuilder::A4Job()
                                   .Set(Feature("psk:Public", "psk:Kept").With(Parameter("Nested", 1)))
                                   .Set(Property("QVdmDeletePageQVdm", "ENABLE"))
                                   .Set(Property("qv:Command", "@PJL"))
                                   .Xml();
    const PrintRun run(JobWithTicketsEverywhere(ticket), L"C");
    const XpsFile& file = run.Output();
    for (const auto& cleaned : {file.JobTicket(), file.DocumentTicket(1), file.Page(1).ticket, file.Page(3).ticket}) {
        EXPECT_THAT(cleaned, Optional(AllOf(Not(HasSubstr("ns0000:")), HasSubstr("psk:Kept"), HasSubstr("psk:ISOA4"),
                                            HasSubstr("@PJL"))));
    }
    EXPECT_EQ(file.Page(2).ticket, std::nullopt);
    // Only tickets are changed, so no page markup needs to be read.
    EXPECT_THAT(run.PartsRead(), Not(testing::Contains(testing::EndsWith(".fpage"))));
}

// The documents and pages get the filter's own ticket parts, whether or not anything private was in them.
TEST(CleanUpFilter, GivesEveryTicketItsOwnNewPart) {
    const std::string ticket = TicketBuilder().Set(Feature("psk:Public", "psk:Kept")).Xml();
    const PrintRun run(JobWithTicketsEverywhere(ticket), L"C");
    const XpsFile& file = run.Output();
    EXPECT_THAT(file.PartsOfType(host::content_type::kTicket),
                AllOf(testing::SizeIs(4), testing::Each(HasSubstr("QVCleanUp_PT_"))));
    EXPECT_THAT(file.Page(3).ticket, Optional(HasSubstr("psk:Kept")));
}

TEST(CleanUpFilter, TheUsersDefaultsCanSwitchItOff) {
    const std::string ticket = TicketBuilder::A4Job().Xml();
    const PrintRun run(JobWithTicketsEverywhere(ticket), L"C",
                       {.userTicket = TicketBuilder().Set(Property("QVdmDeletePageQVdm", "disable")).Xml()});
    // The whole text is compared, so even a ticket rewritten with the same meaning would fail.
    EXPECT_EQ(run.Output().JobTicket(), ticket);
    EXPECT_EQ(run.Output().Page(1).ticket, ticket);
}

TEST(CleanUpFilter, NamesTheJobAfterItsDocument) {
    const TicketSetting automatic = Feature("JobQVdmJobNameMode", "Auto");
    // The name is taken up to the first character that XML 1.0 cannot hold. The form feed cuts
    // "R&D\tplan\fcut" after "plan"; "\x01plan" is cut to nothing, and the old name stays.
    const struct {
        TicketSetting setting;
        const wchar_t* document;
        const char* jobName;
    } cases[] = {
        {automatic, L"R&D\tplan\fcut", ">R&amp;D&#9;plan<"},
        {automatic, L"\x01plan", ">Old<"},
        {Feature("JobQVdmJobNameMode", "Custom"), L"plan", ">Old<"},
        {Feature("JobQVdmPopupDocNameDlg", "ON"), L"plan", ">Old<"},
        {Feature("psk:NothingPrivate", "psk:ON"), L"plan", ">Old<"},
    };
    for (const auto& [setting, document, jobName] : cases) {
        // Has to live until the run is over, as the run refers to it by printer and job number.
        const host::QueuedJob queued(L"Clean-up test", document);
        const PrintRun run(NumberedJob(1, TicketBuilder().Set(Property("psk:JobName", "Old")).Set(setting).Xml()), L"C",
                           {.spooled = {{queued.Printer(), queued.Id()}}});
        EXPECT_THAT(run.Output().JobTicket(),
                    Optional(HasSubstr(R"("psk:JobName"><psf:Value xsi:type="xsd:string")" + std::string(jobName))));
    }
    // Without a queued job there is no document name, and no empty JobName may be added.
    EXPECT_THAT(PrintRun(NumberedJob(1, TicketBuilder().Set(automatic).Xml()), L"C").Output().JobTicket(),
                Optional(Not(HasSubstr("JobName"))));
}

}  // namespace
}  // namespace orbelis::test
