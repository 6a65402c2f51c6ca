// What filters may expect of the pipeline, and how a job ends.
#include <filesystem>

#include "base/encoding.h"
#include "base/guard.h"
#include "base/text.h"
#include "base/unknown_base.h"
#include "host/package/zip_reader.h"
#include "host/package/zip_writer.h"
#include "platform/spooler.h"
#include "tests/support/xps/print_run.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/pipeline/pipeline_properties.h"

namespace orbelis::test {
namespace {

using namespace host;
using namespace testing;

// Passes everything on but pages, which it gives to the test.
class ScriptedFilter final : public CUnknownBase<IPrintPipelineFilter> {
public:
    using Script = std::function<void(IFixedPage& page, ScriptedFilter& filter)>;

    explicit ScriptedFilter(Script script) : script_(std::move(script)) {}

    // Keeps the property bag so that a script can ask for the printer, the job and the user's
    // token, and takes both ends of the filter: the reader that parts come from and the writer
    // that they go to.
    STDMETHODIMP InitializeFilter(IInterFilterCommunicator* communicator, IPrintPipelinePropertyBag* bag,
                                  IPrintPipelineManagerControl*) override {
        properties = bag;
        communicator->RequestReader(reinterpret_cast<void**>(reader_.GetAddressOf()));
        return communicator->RequestWriter(reinterpret_cast<void**>(writer.GetAddressOf()));
    }

    STDMETHODIMP ShutdownOperation() override { return S_OK; }

    // Pulls parts until the reader hands out none. The comma in the condition makes a failed call
    // throw before the empty part is taken for the end. GuardResult turns what a script throws
    // into the filter's result, so throwing is how a script fails.
    STDMETHODIMP StartOperation() override {
        return GuardResult([&] {
            for (ComPtr<IUnknown> part; ThrowIfFailed(reader_->GetXpsPart(&part)), part;) {
                const auto page = TryQuery<IFixedPage>(part.Get());
                // A page goes to the script alone. If the script does not send it, it is gone from
                // the job.
                page ? script_(*page.Get(), *this) : Send(*part.Get());
            }
        });
    }

    void Send(IUnknown& part) { ThrowIfFailed(writer->SendXpsUnknown(&part)); }

    // Asks the writer for an empty part, fills it and closes its stream, since what is written
    // counts from Close. The part joins the job when it is sent, or when a page that holds it is.
    template <class Interface>
    ComPtr<Interface> NewPart(const wchar_t* name, std::string_view bytes) {
        ComPtr<Interface> part;
        ComPtr<IPrintWriteStream> stream;
        ThrowIfFailed(writer->GetNewEmptyPart(name, IID_PPV_ARGS(part.GetAddressOf()), &stream));
        xps::WriteBytes(*stream.Get(), bytes);
        stream->Close();
        return part;
    }

    // Open to scripts, so that one can look at the result of a call where Send would throw.
    ComPtr<IXpsDocumentConsumer> writer;
    ComPtr<IPrintPipelinePropertyBag> properties;

private:
    Script script_;
    ComPtr<IXpsDocumentProvider> reader_;
};

std::vector<Filter> Scripted(ScriptedFilter::Script script) {
    std::vector<Filter> filters(1);
    // Messages about a failing job begin with this name, which the tests below rely on.
    filters[0].name = "SCRIPT";
    filters[0].object = MakeObject<ScriptedFilter>(std::move(script));
    return filters;
}

PrintRun RunScript(const TestJob& job, ScriptedFilter::Script script, JobRequest request = {}) {
    Pipeline pipeline(Scripted(std::move(script)));
    return PrintRun(job, pipeline, std::move(request));
}

std::string BytesOf(IPartBase& part) {
    return xps::ReadAllBytes(*xps::OpenPart(part).Get());
}

// The pages are all alike, so the tests tell them apart by part name, /D/Pages/1.fpage and up.
TestJob BlankJob(int pages) {
    return JobOf(std::vector(pages, Page("")));
}

TEST(Pipeline, KeepsTicketsAtEveryScopeAndReplacesOnlyTheJobs) {
    // The first document has one page and a ticket, the second two pages and none. Pages count
    // through the job, so pages[1] of the second document is page 3 of the output.
    TestJob job{{{{Page("")}, "<first/>"}, {{Page(""), Page("")}}}, "<job/>"};
    job.documents[1].pages[1].ticket = "<page/>";
    EXPECT_EQ(PrintRun(job, L"none").Output().JobTicket(), "<job/>");

    // The two spaces inside the tag show that the given ticket is stored byte for byte and not
    // parsed and written anew.
    const PrintRun run(job, L"none", {.ticket = "<given  />"});
    const XpsFile& output = run.Output();
    EXPECT_EQ(output.JobTicket(), "<given  />");
    EXPECT_EQ(output.DocumentTicket(1), "<first/>");
    // A scope without a ticket stays without one; it does not get a copy of the job's.
    EXPECT_EQ(output.DocumentTicket(2), std::nullopt);
    EXPECT_EQ(output.Page(2).ticket, std::nullopt);
    EXPECT_EQ(output.Page(3).ticket, "<page/>");
    EXPECT_EQ(output.Page(3).document, 2);
}

TEST(Pipeline, ARewrittenPageCountsFromClose) {
    const std::string rewritten = Page(Rectangle(0, 0, 9, 9)).markup;
    const PrintRun run = RunScript(BlankJob(1), [&](IFixedPage& page, ScriptedFilter& filter) {
        ComPtr<IPrintWriteStream> stream;
        ThrowIfFailed(page.GetWriteStream(&stream));
        xps::WriteBytes(*stream.Get(), rewritten);
        // While the stream is open the page still reads as before and cannot be sent. The writer
        // is called directly because the refusal is the expected result.
        EXPECT_EQ(BytesOf(page), Page("").markup);
        EXPECT_EQ(filter.writer->SendFixedPage(&page), E_PENDING);
        stream->Close();

        const auto reading = xps::OpenPart(page);
        // The closing tag has 12 characters, so this reads exactly the end of the new markup and
        // shows that the size is the new one too.
        EXPECT_EQ(reading->Seek(-12, STREAM_SEEK_END, nullptr), S_OK);
        EXPECT_EQ(xps::ReadAllBytes(*reading.Get()), "</FixedPage>");
        filter.Send(page);
    });
    EXPECT_EQ(run.Output().Page(1).markup, rewritten);
}

// A page of the input is unpacked and checked however a filter reads it: whole at once, or a few bytes at a time from
// here and there.
TEST(Pipeline, APageIsCheckedHoweverAFilterReadsIt) {
    const TestJob job = JobOf({Page(Rectangle(0, 0, 9, 9))});
    const std::string page = job.documents[0].pages[0].markup;
    const TemporaryFolder folder;
    const std::wstring written = folder / L"written.xps";
    WriteJob(job, written);
    const ZipReader entries(written);
    // Copies the archive and changes the page's recorded checksum by XOR: 0 leaves it right, 1
    // flips its lowest bit. The packed data stays whole, so comparing the checksum is the one way
    // to notice.
    const auto storeWithPageChecksum = [&](std::uint32_t change) {
        ZipWriter zip(folder / L"in.xps");
        entries.ForEachPart([&](const std::string& name) {
            const std::string bytes = entries.Read(name);
            if (!name.ends_with(".fpage")) return zip.Add(name, StoreUnpacked(bytes));
            PackedBytes packed = Packer().Pack(bytes);
            // A page stored without packing would not go through the unpacking that this test is
            // about.
            ASSERT_TRUE(packed.deflated);
            packed.checksum ^= change;
            zip.Add(name, packed);
        });
        zip.Commit();
    };
    const std::pair<std::string_view, std::function<std::string(IFixedPage&)>> readings[] = {
        {"whole", [](IFixedPage& part) { return BytesOf(part); }},
        {"in pieces",
         [](IFixedPage& part) {
             // Reads 7 bytes from offset 5, then goes back to the start and reads the whole page.
             // The text returned is therefore bytes 5 to 11, a bar, and the full markup.
             const auto stream = xps::OpenPart(part);
             ThrowIfFailed(stream->Seek(5, STREAM_SEEK_SET, nullptr));
             std::string bytes(7, '\0');
             ULONG read = 0;
             BOOL atEnd = FALSE;
             ThrowIfFailed(stream->ReadBytes(bytes.data(), bytes.size(), &read, &atEnd));
             ThrowIfFailed(stream->Seek(0, STREAM_SEEK_SET, nullptr));
             return bytes.substr(0, read) + "|" + xps::ReadAllBytes(*stream.Get());
         }},
    };
    for (const auto& [reading, read] : readings) {
        for (const std::uint32_t change : {0u, 1u}) {
            storeWithPageChecksum(change);
            std::string bytes;
            // Neither expected result is E_UNEXPECTED, so a script that never ran cannot pass.
            HRESULT readResult = E_UNEXPECTED;
            Pipeline pipeline(Scripted([&](IFixedPage& part, ScriptedFilter& filter) {
                // The script swallows the error and sends the page on as if nothing had happened.
                // The job has to fail all the same, with the pipeline's own message about the
                // damage.
                readResult = GuardResult([&] { bytes = read(part); });
                filter.Send(part);
            }));
            const JobResult result = pipeline.Run({.input = folder / L"in.xps", .output = folder / L"out.xps"});
            EXPECT_EQ(readResult, change == 0 ? S_OK : E_FAIL) << reading;
            if (change == 0) {
                EXPECT_EQ(result.outcome, JobOutcome::Printed) << reading;
                EXPECT_EQ(bytes, reading == "whole" ? page : page.substr(5, 7) + "|" + page) << reading;
            } else {
                EXPECT_EQ(result.outcome, JobOutcome::Failed) << reading;
                EXPECT_THAT(result.message, AllOf(HasSubstr("1.fpage"), HasSubstr("the data is damaged"))) << reading;
            }
        }
    }
}

// Pages whose tickets have the same bytes share their unpacking; a ticket that only looks the same is still checked.
TEST(Pipeline, TicketsOfTheSameBytesAreEachReadAsStored) {
    const std::string same = "<same/>" + std::string(200, ' ');
    const std::string other = "<other/>" + std::string(200, ' ');
    TestJob job = BlankJob(4);
    // Pages 1, 3 and 4 get the same ticket and page 2 another, so sharing has something to share
    // and something to keep apart.
    for (const auto& [page, ticket] : {std::pair{0, same}, {1, other}, {2, same}, {3, same}})
        job.documents[0].pages[page].ticket = ticket;
    const TemporaryFolder folder;
    const std::wstring written = folder / L"written.xps";
    WriteJob(job, written);
    const ZipReader entries(written);
    {
        ZipWriter zip(folder / L"in.xps");
        entries.ForEachPart([&](const std::string& name) {
            PackedBytes packed = Packer().Pack(entries.Read(name));
            // Changes the checksum of the fourth page's ticket and of nothing else that a page
            // needs: its packed bytes still equal those of page 1, which has been read without
            // error by then.
            if (name.find("4.fpage") != std::string::npos && name.ends_with(".xml")) packed.checksum ^= 1;
            zip.Add(name, packed);
        });
        zip.Commit();
    }
    std::vector<std::string> read;
    std::vector<HRESULT> results;
    Pipeline pipeline(Scripted([&](IFixedPage& page, ScriptedFilter& filter) {
        ComPtr<IPartPrintTicket> ticket;
        ThrowIfFailed(page.GetPrintTicket(&ticket));
        std::string bytes;
        // bytes is assigned after a complete read only, so a failed ticket leaves the empty string
        // in the list.
        results.push_back(GuardResult([&] { bytes = BytesOf(*ticket.Get()); }));
        read.push_back(bytes);
        filter.Send(page);
    }));
    const JobResult result = pipeline.Run({.input = folder / L"in.xps", .output = folder / L"out.xps"});
    EXPECT_THAT(results, ElementsAre(S_OK, S_OK, S_OK, E_FAIL));
    EXPECT_THAT(read, ElementsAre(same, other, same, ""));
    EXPECT_EQ(result.outcome, JobOutcome::Failed);
    EXPECT_THAT(result.message, AllOf(HasSubstr("4.fpage"), HasSubstr("the data is damaged")));
}

TEST(Pipeline, StoresTheNewPartsThatAreSentAndObfuscatesFonts) {
    const std::string fontName = "/0B1C2D3E-4F50-6172-8394-A5B6C7D8E9FA.odttf";
    const PrintRun run = RunScript(NumberedJob(1), [&](IFixedPage& source, ScriptedFilter& filter) {
        ComPtr<IUnknown> plain;
        // The name is given without the leading slash that part names have.
        ThrowIfFailed(source.GetPagePart(L"d/resources/F.TTF", &plain));
        const auto font =
            filter.NewPart<IPartFont>(FromUtf8(fontName).c_str(), BytesOf(*Query<IPartFont>(plain.Get()).Get()));
        font->SetFontOptions(Font_Obfusticate);
        std::string markup = BytesOf(source);
        ReplaceAll(markup, kTestFont, fontName);
        const auto page = filter.NewPart<IFixedPage>(L"new.xml", markup);
        const auto unwanted = filter.NewPart<IPartResourceDictionary>(L"unwanted.xml", "<a/>");
        // The font is set twice and must be stored once. The dictionary is set and then deleted,
        // and must not turn up in the output.
        for (IUnknown* part : std::array<IUnknown*, 3>{font.Get(), font.Get(), unwanted.Get()}) page->SetPagePart(part);
        EXPECT_EQ(page->DeleteResource(L"/unwanted.xml"), S_OK);
        page->SetPrintTicket(filter.NewPart<IPartPrintTicket>(L"ticket.xml", "<new/>").Get());
        filter.Send(*page.Get());
        // One page sent twice becomes two pages. The second needs a name of its own and gets
        // /new-1.xml, while the ticket and the font are shared. The input's page is not sent and
        // so does not appear.
        filter.Send(*page.Get());
    });
    const XpsFile& output = run.Output();
    EXPECT_THAT(output.PartsOfType(content_type::kPage), ElementsAre("/new-1.xml", "/new.xml"));
    EXPECT_THAT(output.PartsOfType(content_type::kTicket), ElementsAre("/ticket.xml"));
    EXPECT_THAT(output.PartsOfType(content_type::kDictionary), IsEmpty());
    EXPECT_THAT(output.Page(2).resources, ElementsAre(fontName));
    EXPECT_THAT(run.Text().at(1).Texts(), ElementsAre("PAGE-1"));
}

TEST(Pipeline, AFilterMayHoldMoreThanFitsInMemory) {
    constexpr int kPages = 60;
    // The letter changes with the number, so neighbouring pages differ: the pages checked below,
    // 1, 59 and 60, are filled with B, H and I.
    const auto markupOf = [](int number) {
        return Page("<!--" + std::string(100'000, 'A' + number % 26) + "-->").markup;
    };
    int seen = 0;
    // Drops the input's pages and holds 60 new ones of 100,000 bytes each, about 6 MB, until the
    // last call sends them together. The list lives in the script, which the filter owns, so the
    // pages are released with the filter and do not outlast the job.
    const PrintRun run = RunScript(
        BlankJob(kPages), [&, held = std::vector<ComPtr<IFixedPage>>()](IFixedPage&, ScriptedFilter& filter) mutable {
            held.push_back(filter.NewPart<IFixedPage>(L"held.xml", markupOf(++seen)));
            if (seen < kPages) return;
            for (const auto& page : held) filter.Send(*page.Get());
        });
    for (int number : {1, kPages - 1, kPages})
        EXPECT_TRUE(run.Output().Page(number).markup == markupOf(number)) << number;
}

TEST(Pipeline, TheSpoolerKnowsTheJob) {
    const auto askSpooler = [&](IFixedPage& page, ScriptedFilter& filter) {
        const xps::PipelineProperties properties(*filter.properties.Get());
        const auto job = QueryJob(properties.PrinterHandle(), properties.PrintJobId());
        // The spooler's document name is the input's file name without its folder. A missing job
        // gives a null pointer, which fails the comparison instead of crashing.
        EXPECT_STREQ(job ? job->pDocument : nullptr, L"in.xps");
        // Proves the token by using it, and reverts at once so that the rest of the job runs as
        // the process's own user.
        EXPECT_TRUE(ImpersonateLoggedOnUser(properties.UserSecurityToken()) && RevertToSelf());
        filter.Send(page);
    };
    EXPECT_EQ(RunScript(BlankJob(1), askSpooler).Outcome(), JobOutcome::Printed);
}

TEST(Pipeline, AJobThatEndsEarlyLeavesNoOutput) {
    const auto failWith = [](HRESULT code) {
        return [code](IFixedPage&, ScriptedFilter&) { throw CXDException(code); };
    };
    // A filter that ends the job on purpose has an outcome of its own. A thrown S_OK is still a
    // failure, for the filter stopped before its work was done. In the last case the counter makes
    // the bytes 1 and then 2 under one name, so the clash comes with the second page.
    const std::tuple<ScriptedFilter::Script, JobOutcome, std::string> cases[] = {
        {failWith(kJobEndedByFilter), JobOutcome::EndedByFilter, "SCRIPT ended the job"},
        {failWith(E_INVALIDARG), JobOutcome::Failed, "SCRIPT at /D/Pages/1.fpage: Invalid parameter (0x80070057)"},
        {failWith(S_OK), JobOutcome::Failed, "SCRIPT at /D/Pages/1.fpage"},
        {[](IFixedPage&, ScriptedFilter&) {}, JobOutcome::Failed, "no page is left"},
        {[](IFixedPage&, ScriptedFilter& filter) { filter.Send(*filter.NewPart<IFixedPage>(L"cut", "<Fixed").Get()); },
         JobOutcome::Failed, "/cut: not well-formed"},
        {[number = 0](IFixedPage& page, ScriptedFilter& filter) mutable {
             page.SetPagePart(filter.NewPart<IPartImage>(L"same.png", std::to_string(++number)).Get());
             filter.Send(page);
         },
         JobOutcome::Failed, "two different parts are named /same.png"},
    };
    for (const auto& [script, outcome, message] : cases) {
        const PrintRun run = RunScript(BlankJob(100), script);
        EXPECT_EQ(run.Outcome(), outcome) << message;
        EXPECT_THAT(run.Result().message, HasSubstr(message));
        // The input is the one file left in the folder.
        EXPECT_EQ(std::ranges::distance(
                      std::filesystem::directory_iterator(std::filesystem::path(run.InputPath()).parent_path())),
                  1);
    }
}

TEST(Pipeline, CanBeAbortedInMidJobAndCanFailACall) {
    Pipeline pipeline(BuiltFilters(L"C,F"));
    const auto abortAtPage40 = [&](PipelineCall, std::string_view part) {
        // The observer itself returns S_OK, so the job ends through Abort alone, with 160 of the
        // 200 pages still to come.
        if (part == "/D/Pages/40.fpage") pipeline.Abort();
        return S_OK;
    };
    EXPECT_EQ(PrintRun(BlankJob(200), pipeline, {.observer = abortAtPage40}).Result().code, E_ABORT);

    // The filter is named by a small letter here and loads all the same. The refused call falls on
    // the second page, and the message must name that page and keep the code for a full disk.
    const PrintRun failed(BlankJob(3), L"f", {.observer = FailCall(5, PipelineCall::SendPart)});
    EXPECT_THAT(failed.Result().message, StartsWith("VELDRX_F at /D/Pages/2.fpage: "));
    EXPECT_EQ(failed.Result().code, STG_E_MEDIUMFULL);
}

TEST(Pipeline, CountsWhatAFilterLeaks) {
    ComPtr<IFixedPage> kept;
    // Takes a reference to the page in a variable outside the run and then sends the page on, so
    // the job itself is in order and one object is still alive when the filters should be done.
    const auto keep = [&](IFixedPage& page, ScriptedFilter& filter) { filter.Send(*(kept = &page).Get()); };
    EXPECT_THAT([&] { RunScript(BlankJob(1), keep); }, ThrowsMessage<std::runtime_error>(HasSubstr("1 objects")));
}

// Each would do its work again on what it had done: a job imposed twice, tab sheets inserted twice.
TEST(Pipeline, RefusesAFilterNamedTwice) {
    // Letters are compared without regard to case and to spaces after the commas, so H and h are
    // one filter.
    for (const std::wstring_view letters : {L"A,A", L"H, B,h"}) {
        EXPECT_THAT([&] { host::LoadFilters(DistPath(L""), letters); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("is named twice")));
    }
}

}  // namespace
}  // namespace orbelis::test
