#include <gmock/gmock.h>

#include <thread>

#include "base/encoding.h"
#include "base/format.h"
#include "host/queue/queued_job.h"
#include "platform/registry.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"
#include "tests/xps/filter/filters/printpreview/preview_application.h"

namespace orbelis::test {
namespace {

using namespace testing;

constexpr wchar_t kPipePrefix[] = LR"(\\.\pipe\)";

// Without an option, the ticket has no preview feature.
std::string PreviewTicket(std::optional<std::string> jobId = "1", std::string option = "ON",
                          std::vector<TicketSetting> more = {}) {
    TicketBuilder ticket = TicketBuilder::A4Job();
    if (!option.empty()) ticket.Set(Feature("JobQVdmPrintPreviewForFilter", std::move(option)));
    if (jobId) ticket.Set(Property("QVdmPrinterJobIDForPreview", *jobId));
    for (TicketSetting& setting : more) ticket.Set(std::move(setting));
    return ticket.Xml();
}

// A job in a queue of its own, so that its pipe has a name of its own.
class PreviewedJob {
public:
    const std::wstring& Printer() const { return printer_; }
    std::wstring PipeName() const { return Format(L"%s%s%d", kPipePrefix, printer_, queued_.Id()); }

    host::JobRequest Request(host::CallObserver observer = nullptr, std::wstring pipelinePrinter = {}) const {
        return {.printerName = pipelinePrinter.empty() ? printer_ : pipelinePrinter,
                .spooled = host::JobInSpooler{queued_.Printer(), queued_.Id()},
                .observer = std::move(observer)};
    }

private:
    std::wstring printer_ = UniqueName(L"Preview");
    host::QueuedJob queued_{printer_, L"Report"};
};

// Whether a server still holds the pipe or its event.
bool NameIsTaken(const std::wstring& pipeName) {
    const UniqueHandle event(
        OpenEventW(SYNCHRONIZE, FALSE, (pipeName.substr(std::size(kPipePrefix) - 1) + L"PipeWriteEvent").c_str()));
    return event || WaitNamedPipeW(pipeName.c_str(), 1);
}

TEST(PreviewFilter, TheApplicationGetsEveryPartOnceAndThePrinterNothing) {
    const PreviewedJob spooled;
    PreviewApplication application(spooled.PipeName());
    TestJob job = NumberedJob(2, PreviewTicket());
    std::vector<TestPart>& resources = job.documents[0].pages[0].resources;
    resources.push_back({"/D/big.png", "image/png", std::string(65536 + 10, 'x')});
    resources.push_back({"/D/empty.png", "image/png", ""});
    const PrintRun run(job, L"V", spooled.Request());
    EXPECT_EQ(run.Outcome(), JobOutcome::EndedByFilter);

    const PreviewStream stream = PreviewStream::Parse(application.Received());
    EXPECT_EQ(stream.lastCode, kJobComplete);
    // Once it has read the whole stream, the server disconnects it rather than breaking off.
    EXPECT_EQ(application.EndError(), DWORD{ERROR_PIPE_NOT_CONNECTED});
    std::vector<uint32_t> codes;
    for (const PreviewRecord& record : stream.records) codes.push_back(record.code);
    EXPECT_THAT(codes, ElementsAre(kXpsDocument, kSequence, kDocument, kPage, kPage));
    EXPECT_THAT(stream.records[0].parts, IsEmpty());  // the job has no thumbnail

    // The application prints with the sequence's ticket, which must not ask for a preview again.
    const PreviewRecord& sequence = stream.records[1];
    ASSERT_THAT(sequence.parts, SizeIs(1));
    EXPECT_THAT(sequence.parts[0].uri, HasSubstr(L"QVPrintPreview_PT_"));
    EXPECT_THAT(sequence.parts[0].content,
                AllOf(HasSubstr("QVdmPrinterJobIDForPreview"), Not(HasSubstr("JobQVdmPrintPreviewForFilter"))));

    const auto pages = stream.Pages();
    EXPECT_EQ(pages[0]->self.uri, L"/D/Pages/1.fpage");
    EXPECT_THAT(pages[0]->self.content, HasSubstr("PAGE-1"));
    const auto part = [](const PreviewRecord& page, std::wstring_view uri) {
        const auto found = std::ranges::find(page.parts, uri, &SentPart::uri);
        if (found == page.parts.end()) throw std::runtime_error("the part is missing");
        return *found;
    };
    const SentPart font = part(*pages[0], L"/D/Resources/f.ttf");
    EXPECT_TRUE(font.isNew);
    EXPECT_EQ(font.code, kFont);
    EXPECT_TRUE(font.fontOptions.has_value());
    EXPECT_THAT(part(*pages[0], L"/D/big.png").chunks, ElementsAre(65536, 10));
    EXPECT_THAT(part(*pages[0], L"/D/empty.png").chunks, ElementsAre(0));
    EXPECT_EQ(part(*pages[0], L"/D/big.png").contentType, L"image/png");
    EXPECT_FALSE(part(*pages[1], L"/D/Resources/f.ttf").isNew);
    EXPECT_THAT(pages[1]->self.content, HasSubstr("PAGE-2"));
}

// Each kind of resource has its own record; a part of no kind the application knows is not sent at all.
TEST(PreviewFilter, EveryResourceGoesInTheRecordOfItsKind) {
    const PreviewedJob spooled;
    PreviewApplication application(spooled.PipeName());
    TestJob job = NumberedJob(2, PreviewTicket());
    const TestPart profile{"/D/sRGB.icc", "application/vnd.ms-color.iccprofile", "ICC"};
    job.documents[0].pages[0].resources = {
        {"/D/blob.bin", "application/octet-stream", "BLOB"},
        {"/D/exact.png", "image/png", std::string(65536, 'x')},
        profile,
        {"/D/shapes.dict", "application/vnd.ms-package.xps-resourcedictionary+xml", "<ResourceDictionary/>"}};
    job.documents[0].pages[1].resources = {profile};
    const PrintRun run(job, L"V", spooled.Request());
    EXPECT_EQ(run.Outcome(), JobOutcome::EndedByFilter);

    const PreviewStream stream = PreviewStream::Parse(application.Received());
    const auto pages = stream.Pages();
    ASSERT_THAT(pages, SizeIs(2));
    std::vector<std::pair<uint32_t, std::wstring>> first;
    for (const SentPart& part : pages[0]->parts) first.emplace_back(part.code, part.uri);
    EXPECT_THAT(first,
                AllOf(Contains(Pair(kImage, L"/D/exact.png")), Contains(Pair(kColorProfile, L"/D/sRGB.icc")),
                      Contains(Pair(kResourceDictionary, L"/D/shapes.dict")), Not(Contains(Pair(_, L"/D/blob.bin")))));
    for (const SentPart& part : pages[0]->parts) {
        if (part.uri == L"/D/exact.png") {
            EXPECT_THAT(part.chunks, ElementsAre(65536));
        } else if (part.uri == L"/D/sRGB.icc") {
            EXPECT_EQ(part.content, "ICC");
        }
    }
    const auto second = std::ranges::find(pages[1]->parts, std::wstring(L"/D/sRGB.icc"), &SentPart::uri);
    ASSERT_NE(second, pages[1]->parts.end());
    EXPECT_EQ(second->code, kColorProfile);
    EXPECT_FALSE(second->isNew);
}

TEST(PreviewFilter, TheXpsDocumentRecordCarriesThePackagesThumbnail) {
    const PreviewedJob spooled;
    PreviewApplication application(spooled.PipeName());
    TestJob job = NumberedJob(1, PreviewTicket());
    job.thumbnail = PngImage("/Metadata/thumbnail.png", 0xFF0000);
    const PrintRun run(job, L"V", spooled.Request());
    EXPECT_EQ(run.Outcome(), JobOutcome::EndedByFilter);

    const PreviewStream stream = PreviewStream::Parse(application.Received());
    ASSERT_THAT(stream.records, Not(IsEmpty()));
    const PreviewRecord& document = stream.records[0];
    EXPECT_EQ(document.code, kXpsDocument);
    ASSERT_THAT(document.parts, SizeIs(1));
    const SentPart& thumbnail = document.parts[0];
    EXPECT_EQ(thumbnail.code, kThumbnail);
    EXPECT_EQ(thumbnail.uri, L"/Metadata/thumbnail.png");
    EXPECT_TRUE(thumbnail.isNew);
    EXPECT_EQ(thumbnail.contentType, L"image/png");
    EXPECT_EQ(thumbnail.content, job.thumbnail->bytes);
}

TEST(PreviewFilter, OnlyAnOnWithAJobIdPreviewsAndAnUnknownOptionFails) {
    const struct {
        std::string option;
        std::optional<std::string> jobId;
        JobOutcome outcome;
    } cases[] = {
        {"", "1", JobOutcome::Printed}, {"OFF", "1", JobOutcome::Printed}, {"ON", std::nullopt, JobOutcome::Printed},
        {"ON", "", JobOutcome::Failed}, {"on", "1", JobOutcome::Failed},
    };
    for (const auto& c : cases) {
        std::vector<std::string> sent;
        const PrintRun run(NumberedJob(2, PreviewTicket(c.jobId, c.option)), L"V",
                           {.observer = [&](PipelineCall call, std::string_view part) {
                               if (call == PipelineCall::SendPart) sent.emplace_back(part);
                               return S_OK;
                           }});
        EXPECT_EQ(run.Outcome(), c.outcome) << c.option << ' ' << c.jobId.value_or("(none)");
        if (run.Outcome() == JobOutcome::Printed) {
            // The package waits for the sequence's ticket, and then goes just before it.
            EXPECT_THAT(sent, ElementsAre("/", "/Job.fdseq", "/D/Doc1.fdoc", "/D/Pages/1.fpage", "/D/Pages/2.fpage"));
            EXPECT_EQ(run.Output().PageCount(), 2);
        }
    }
}

// The ticket's printer name wins over the pipeline's, and the pipe is named after the name's last component.
TEST(PreviewFilter, ThePipeIsNamedAfterThePrinterOfTheTicketOrElseOfThePipeline) {
    const PreviewedJob spooled;
    const std::wstring shared = LR"(\\server\)" + spooled.Printer();
    const std::pair<std::wstring, std::wstring> cases[] = {{L"", shared}, {shared, L"Elsewhere"}};
    for (const auto& [ticketPrinter, pipelinePrinter] : cases) {
        SCOPED_TRACE(ToUtf8(ticketPrinter + L" " + pipelinePrinter));
        PreviewApplication application(spooled.PipeName());
        host::Pipeline pipeline(BuiltFilters(L"V"));
        // A filter that waits on another pipe would otherwise wait for minutes.
        std::jthread watchdog([&](std::stop_token stop) {
            for (int wait = 0; wait < 600 && !stop.stop_requested(); ++wait) Sleep(50);
            if (!stop.stop_requested()) pipeline.Abort();
        });
        const std::string ticket = PreviewTicket("1", "ON", {Property("QVdmPrinterName", ToUtf8(ticketPrinter))});
        const PrintRun run(NumberedJob(1, ticket), pipeline, spooled.Request(nullptr, pipelinePrinter));
        watchdog.request_stop();
        EXPECT_EQ(run.Outcome(), JobOutcome::EndedByFilter);
        EXPECT_EQ(PreviewStream::Parse(application.Received()).lastCode, kJobComplete);
    }
}

TEST(PreviewFilter, ThroughTheRegistryTheApplicationNamesThePipe) {
    const std::wstring server = UniqueName(L"Server");
    const std::wstring folder = LR"(Software\Orbelis\Print Preview)";
    const std::wstring pipe = UniqueName(L"Rendezvous");
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, folder + L'\\' + server);
    ASSERT_TRUE(key.Write(L"Office", StoredValue::Text(pipe)));
    const ScopeExit removeKey(
        [&] { RegistryKey::Open(HKEY_CURRENT_USER, folder, KEY_ALL_ACCESS).DeleteSubkey(server); });

    const PreviewedJob spooled;
    PreviewApplication application(kPipePrefix + pipe);
    const std::string ticket =
        PreviewTicket("1", "ON", {Property("QVdmPrinterName", ToUtf8(LR"(\\)" + server + LR"(\Office)"))});
    const PrintRun run(NumberedJob(1, ticket), L"V", spooled.Request(nullptr, LR"(\\CSR|client\Office)"));
    EXPECT_EQ(run.Outcome(), JobOutcome::EndedByFilter);
    EXPECT_EQ(PreviewStream::Parse(application.Received()).lastCode, kJobComplete);
    EXPECT_FALSE(key.Read(L"Office"));
}

// The ticket's vendor word names the folder under Software in place of the driver's own.
TEST(PreviewFilter, TheTicketsVendorWordNamesTheRendezvousFolder) {
    const std::wstring vendor = UniqueName(L"Vendor");
    const std::wstring server = UniqueName(L"Server");
    const std::wstring pipe = UniqueName(L"Rendezvous");
    const RegistryKey key =
        RegistryKey::Create(HKEY_CURRENT_USER, Format(LR"(Software\%s\Print Preview\%s)", vendor, server));
    ASSERT_TRUE(key.Write(L"Office", StoredValue::Text(pipe)));
    const ScopeExit removeKey([&] { RegistryKey::CurrentUser().DeleteSubkey(LR"(Software\)" + vendor); });

    const PreviewedJob spooled;
    PreviewApplication application(kPipePrefix + pipe);
    const std::string ticket = PreviewTicket("1", "ON",
                                             {Property("QVdmPrinterName", ToUtf8(LR"(\\)" + server + LR"(\Office)")),
                                              Property("QVdmRegistryKeySetting", ToUtf8(vendor))});
    const PrintRun run(NumberedJob(1, ticket), L"V", spooled.Request(nullptr, LR"(\\CSR|client\Office)"));
    EXPECT_EQ(run.Outcome(), JobOutcome::EndedByFilter);
    EXPECT_EQ(PreviewStream::Parse(application.Received()).lastCode, kJobComplete);
    EXPECT_FALSE(key.Read(L"Office"));
}

// The ticket names the key whose value is taken away, and must not reach below the vendor's folder.
TEST(PreviewFilter, ARendezvousKeyIsOneStepUnderThePreviewsFolder) {
    const std::wstring server = UniqueName(L"Server");
    const std::wstring folder = LR"(Software\Orbelis\Print Preview)";
    const RegistryKey deeper = RegistryKey::Create(HKEY_CURRENT_USER, folder + L'\\' + server + LR"(\Deeper)");
    ASSERT_TRUE(deeper.Write(L"Office", StoredValue::Text(UniqueName(L"Elsewhere"))));
    const ScopeExit removeKey(
        [&] { RegistryKey::Open(HKEY_CURRENT_USER, folder, KEY_ALL_ACCESS).DeleteSubkey(server); });

    const PreviewedJob spooled;
    const std::string printer = ToUtf8(LR"(\\)" + server + LR"(\Deeper\Office)");
    for (const TicketSetting& setting :
         {Property("QVdmRegistryKeySetting", R"(Orbelis\Print Preview\)" + ToUtf8(server)),
          Property("QVdmPrinterName", printer)}) {
        const PrintRun run(NumberedJob(1, PreviewTicket("1", "ON", {setting})), L"V",
                           spooled.Request(nullptr, LR"(\\CSR|Deeper\Office)"));
        EXPECT_EQ(run.Outcome(), JobOutcome::Failed) << setting.propertyValue->text;
    }
    EXPECT_TRUE(deeper.Read(L"Office"));
}

TEST(PreviewFilter, AnApplicationThatNeverComesIsGivenUpWithTheJob) {
    const PreviewedJob spooled;
    host::Pipeline pipeline(BuiltFilters(L"V"));
    // Deleting the job ends the wait, which would otherwise last five minutes.
    std::jthread deleter([&](std::stop_token stop) {
        while (!stop.stop_requested() && !NameIsTaken(spooled.PipeName())) Sleep(20);
        pipeline.Abort();
    });
    const PrintRun run(NumberedJob(2, PreviewTicket()), pipeline, spooled.Request());
    EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
    EXPECT_FALSE(NameIsTaken(spooled.PipeName()));
}

TEST(PreviewFilter, AJobThatIsDeletedWhileItStreamsEndsWithTheAbortCode) {
    const PreviewedJob spooled;
    PreviewApplication application(spooled.PipeName());
    host::Pipeline pipeline(BuiltFilters(L"V"));
    const PrintRun run(NumberedJob(3, PreviewTicket()), pipeline,
                       spooled.Request([&](PipelineCall call, std::string_view part) {
                           if (call == PipelineCall::GetStream && part.ends_with("1.fpage")) pipeline.Abort();
                           return S_OK;
                       }));
    EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
    const PreviewStream stream = PreviewStream::Parse(application.Received());
    EXPECT_EQ(stream.lastCode, kJobAborted);
    EXPECT_THAT(stream.Pages(), SizeIs(Lt(3)));
}

TEST(PreviewFilter, AnApplicationThatHangsUpFailsTheJob) {
    const PreviewedJob spooled;
    PreviewApplication application(spooled.PipeName(), [](const std::string& received) { return received.size() < 4; });
    const auto hungUp = application.HungUp();
    const PrintRun run(NumberedJob(2, PreviewTicket()), L"V",
                       spooled.Request([&](PipelineCall call, std::string_view part) {
                           if (call == PipelineCall::GetStream && part.ends_with("1.fpage"))
                               hungUp.wait_for(std::chrono::seconds(30));
                           return S_OK;
                       }));
    EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
    EXPECT_TRUE(application.Received().starts_with(std::string("\x10\0\0\0", 4)));
    EXPECT_FALSE(NameIsTaken(spooled.PipeName()));
}

TEST(PreviewFilter, AJobThatFailsIsAbortedAfterItsLastWholeRecord) {
    const PreviewedJob spooled;
    PreviewApplication application(spooled.PipeName());
    const PrintRun run(NumberedJob(2, PreviewTicket()), L"V",
                       spooled.Request([](PipelineCall call, std::string_view part) {
                           return call == PipelineCall::GetStream && part.ends_with("2.fpage") ? E_FAIL : S_OK;
                       }));
    EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
    const PreviewStream stream = PreviewStream::Parse(application.Received());
    EXPECT_EQ(stream.lastCode, kJobAborted);
    EXPECT_THAT(stream.Pages(), SizeIs(1));
    EXPECT_FALSE(NameIsTaken(spooled.PipeName()));
}

}  // namespace
}  // namespace orbelis::test
