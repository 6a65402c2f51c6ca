#include <gmock/gmock.h>

#include <future>

#include "base/format.h"
#include "host/queue/queued_job.h"
#include "tests/support/road/workplace.h"
#include "tests/support/ticket_builder.h"

namespace orbelis::test {
namespace {

using namespace testing;

std::string Number(uint32_t number) {
    return std::string(AsChars(BytesOfRecord(number)));
}

std::string Announcement(uint32_t record, std::wstring_view uri, uint32_t state) {
    return Number(record) + Number(2 * uri.size()) + std::string(AsChars(BytesOfText(uri))) + Number(state);
}

// Plays the preview application.
std::string ReadPipe(const std::wstring& name) {
    UniqueHandle pipe;
    for (int attempt = 0; attempt < 600 && !pipe; ++attempt, Sleep(50)) {
        pipe = UniqueHandle(CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    }
    std::string stream;
    char block[4096];
    for (DWORD read = 0; ReadFile(pipe.Get(), block, sizeof block, &read, nullptr);) stream.append(block, read);
    return stream;
}

std::pair<JobOutcome, std::string> Preview(host::CallObserver observer = nullptr) {
    const std::wstring printer = UniqueName(L"Preview");
    const host::QueuedJob queued(printer, L"Report");
    auto application = std::async(std::launch::async, ReadPipe, Format(LR"(\\.\pipe\%s%d)", printer, queued.Id()));
    const std::string ticket = TicketBuilder::A4Job()
                                   .Set(Feature("JobQVdmPrintPreviewForFilter", "ON"))
                                   .Set(Property("QVdmPrinterJobIDForPreview", "1"))
                                   .Xml();
    const host::JobInSpooler spooled{queued.Printer(), queued.Id()};
    const PrintRun run(NumberedJob(2, ticket), L"V",
                       {.printerName = printer, .spooled = spooled, .observer = observer});
    return {run.Outcome(), application.get()};
}

TEST(PreviewFilter, TheApplicationGetsEveryPartOnceAndThePrinterNothing) {
    const auto [outcome, stream] = Preview();
    EXPECT_EQ(outcome, JobOutcome::EndedByFilter);
    EXPECT_TRUE(stream.starts_with(Number(16) + Number(0x10000001) + Number(0x1000000C) + Number(0x10000002)));
    EXPECT_TRUE(stream.ends_with(Number(0x1000000F) + Number(0x10000019)));
    for (const std::string& piece : {Announcement(0x10000004, L"/D/Pages/2.fpage", 0x10000018), std::string("PAGE-2"),
                                     Announcement(0x10000007, L"/D/Resources/f.ttf", 0x10000018),
                                     Announcement(0x10000007, L"/D/Resources/f.ttf", 0x10000017)}) {
        EXPECT_NE(stream.find(piece), stream.npos) << PrintToString(piece);
    }
    EXPECT_EQ(stream.find("PrintPreviewForFilter"), stream.npos);
}

TEST(PreviewFilter, AJobThatFailsIsAborted) {
    const auto [outcome, stream] = Preview([](PipelineCall call, std::string_view part) {
        return call == PipelineCall::GetStream && part.ends_with("2.fpage") ? E_FAIL : S_OK;
    });
    EXPECT_EQ(outcome, JobOutcome::Failed);
    EXPECT_TRUE(stream.ends_with(Number(0x1000000F) + Number(0x1000001A)));
}

}  // namespace
}  // namespace orbelis::test
