// Each filter at work, while the pipeline fails or the job is damaged. PrintRun itself throws for an object that is
// left alive and for a reference that dangles; these tests look for handles and temporary files too.
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "base/format.h"
#include "host/package/zip_reader.h"
#include "host/package/zip_writer.h"
#include "tests/support/process_handles.h"
#include "tests/support/road/preview_application.h"
#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;

struct Call {
    PipelineCall kind;
    std::string part;
};

/// Calls whose failure may leave the filter's work undone on some pages, which then print as they came.
using Fallback = std::function<bool(const Call&)>;

struct Work {
    const wchar_t* filter;
    std::function<Assignments(Workplace&)> prepare;
    Fallback fallback = [](const Call&) { return false; };
};

// An image that cannot be read keeps its brush as it was.
bool ReadsAnImage(const Call& call) {
    return (call.kind == PipelineCall::GetStream || call.kind == PipelineCall::ReadBytes) &&
           call.part.ends_with(".png");
}

// The watermark is left off a page when anything fails before the page is copied: its settings, font or dictionary,
// or the opening of the page's streams.
bool PreparesAWatermark(const Call& call) {
    switch (call.kind) {
        case PipelineCall::GetPrintTicket:
        case PipelineCall::GetNewEmptyPart:
        case PipelineCall::SetPagePart: return true;
        case PipelineCall::GetStream:
        case PipelineCall::GetWriteStream: return call.part.ends_with(".fpage");
        case PipelineCall::WriteBytes: return !call.part.ends_with(".fpage");
        default: return false;
    }
}

auto Fixed(Assignments settings) {
    return [=](Workplace&) { return settings; };
}

void PrintTo(const Work& work, std::ostream* out) {
    *out << static_cast<char>(*work.filter);
}

// Wine opens some handles of its own on first use, and keeps a few for a while: a leak grows with the runs.
constexpr std::size_t kHandlesThatComeAndGo = 8;

// Enough to tell whether the sheets are the same.
constexpr int kDpi = 24;

// Each load of a library leaves a thread's and an event's handle that its static thread support made, so the library
// stays loaded here: what a filter leaves at work is what is counted.
UniqueModule KeepLoaded(std::wstring_view letter) {
    return UniqueModule(LoadLibraryW(DistPath(L"VELDRX_" + std::wstring(letter) + L".dll").c_str()));
}

std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().wstring());
    }
    return names;
}

// Digits keep the XML well-formed more often, and so reach further in.
void DamageDigits(std::string& victim, std::mt19937& random) {
    for (std::size_t hit = 0; hit <= victim.size() / 2000; ++hit) {
        const std::size_t at = victim.find_first_of("0123456789", random() % victim.size());
        if (at != victim.npos) victim[at] = "0123456789-.e<"[random() % 14];
    }
}

void DamageBytes(std::string& victim, std::mt19937& random) {
    if (victim.empty()) return;
    for (int hit = 0; hit < 3; ++hit) victim[random() % victim.size()] ^= static_cast<char>(1 << random() % 8);
}

// One part of the package, in a sound archive, so that the damage passes the checksums and reaches the parts' readers.
void DamageOnePart(const std::wstring& package, std::mt19937& random) {
    std::vector<std::pair<std::string, std::string>> parts;
    {
        const host::ZipReader archive(package);
        archive.ForEachPart([&](const std::string& name) { parts.emplace_back(name, archive.Read(name)); });
    }
    auto& [name, bytes] = parts[random() % parts.size()];
    const bool isMarkup = !name.ends_with(".ttf") && !name.ends_with(".png");
    if (isMarkup && random() % 2) {
        DamageDigits(bytes, random);
    } else {
        DamageBytes(bytes, random);
    }
    host::ZipWriter rewritten(package);
    for (const auto& [partName, content] : parts) rewritten.Add(partName, host::StoreUnpacked(content));
    rewritten.Commit();
}

// A package whose pages name parts that it lacks prints with the same fault.
bool NamesMissingParts(const std::wstring& package) {
    try {
        return !XpsFile(package).DanglingReferences().empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

class Faults : public TestWithParam<Work> {
protected:
    // The filters' temporary files go to a folder of the test's own, where nobody else puts any.
    void SetUp() override {
        for (const wchar_t* variable : kTemporaryFolderVariables) {
            wchar_t value[MAX_PATH] = {};
            GetEnvironmentVariableW(variable, value, MAX_PATH);
            temporaryFolders_.emplace_back(value);
            SetEnvironmentVariableW(variable, temporary_.Path().c_str());
        }
    }

    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kTemporaryFolderVariables); ++i) {
            SetEnvironmentVariableW(kTemporaryFolderVariables[i], temporaryFolders_[i].c_str());
        }
    }

    // With text, and a pattern image, for the filters that look at fonts and images.
    static TestJob SmallJob() {
        TestPage patterned = Page(Rectangle(9, 9, 50, 50) + PatternRectangle(60, 60, 40, 40, "../checker.png", 8));
        patterned.resources.push_back(CheckerImage("/D/checker.png"));
        return JobOf({Page(Rectangle(9, 9, 90, 90, "#FF0000") + Text("A", 20, 200)), patterned});
    }

    host::JobRequest Request(host::CallObserver observer = nullptr) const {
        host::JobRequest request = request_;
        request.observer = std::move(observer);
        return request;
    }

    /// While the preview application reads, when the filter shows one.
    PrintRun Run(const TestJob& job, host::Pipeline& pipeline, const host::JobRequest& request) {
        std::optional<PreviewApplication> application;
        if (workplace_.Previews()) application.emplace(workplace_.PreviewPipe());
        return PrintRun(job, pipeline, request);
    }

    PrintRun Run(const TestJob& job, const host::JobRequest& request) {
        host::Pipeline pipeline(BuiltFilters(GetParam().filter));
        return Run(job, pipeline, request);
    }

    /// Of the file named in `request.input`.
    PrintRun Run(const host::JobRequest& request) {
        std::optional<PreviewApplication> application;
        if (workplace_.Previews()) application.emplace(workplace_.PreviewPipe());
        return PrintRun(GetParam().filter, request);
    }

    /// What a job prints when a filter goes wrong: all of its pages, or what the filter makes of them.
    Matcher<int> SoundPageCount(const PrintRun& sound) const {
        const int pages = static_cast<int>(SmallJob().documents[0].pages.size());
        return sound.Outcome() == JobOutcome::Printed ? sound.Output().PageCount() : pages;
    }

    /// A job that prints has `pages`; one that the pipeline lets through with a page that names a part that the
    /// package lacks is printed with that fault, which the output shows, and with nothing leaked.
    void PrintsOrKeepsTheFault(const host::JobRequest& request, const Matcher<int>& pages, const std::string& round) {
        try {
            const PrintRun run = Run(request);
            if (run.Outcome() == JobOutcome::Printed) {
                EXPECT_THAT(run.Output().PageCount(), pages) << round;
            }
        } catch (const std::runtime_error& dangling) {
            if (!NamesMissingParts(request.input)) throw;
            EXPECT_THAT(dangling.what(), Not(HasSubstr("leaked"))) << round;
        }
    }

    void ExpectNothingLeftSince(std::size_t handles) const {
        EXPECT_THAT(FilesIn(temporary_.Path()), IsEmpty());
        EXPECT_LE(OpenHandleCount(), handles + kHandlesThatComeAndGo);
    }

    static constexpr const wchar_t* kTemporaryFolderVariables[] = {L"TMP", L"TEMP"};
    TemporaryFolder temporary_;
    std::vector<std::wstring> temporaryFolders_;  // as they were
    const UniqueModule filter_ = KeepLoaded(GetParam().filter);
    Workplace workplace_;
    const host::JobRequest request_ = workplace_.Request(GetParam().prepare(workplace_));
};

// Such as "ReadBytes /D/Pages/1.fpage".
void PrintTo(const Call& call, std::ostream* out) {
    constexpr const char* kNames[] = {"GetXpsPart", "a Send",     "GetNewEmptyPart", "GetStream",      "GetWriteStream",
                                      "ReadBytes",  "WriteBytes", "GetPrintTicket",  "SetPrintTicket", "SetPagePart"};
    *out << kNames[static_cast<int>(call.kind)] << (call.part.empty() ? "" : " ") << call.part;
}

// Each sheet as the filter makes it, or as the sheet came.
bool EachDoneOrAsItCame(const std::vector<Picture>& sheets, const std::vector<Picture>& done,
                        const std::vector<Picture>& asTheyCame) {
    if (sheets.size() != done.size() || sheets.size() != asTheyCame.size()) return false;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i] != done[i] && sheets[i] != asTheyCame[i]) return false;
    }
    return true;
}

TEST_P(Faults, NoFailedCallOrShutdownEndsInASuccessWithPagesMissing) {
    std::vector<Call> calls;
    const PrintRun sound = Run(SmallJob(), Request([&](PipelineCall call, std::string_view part) {
                                   calls.push_back({call, std::string(part)});
                                   return S_OK;
                               }));
    ASSERT_NE(sound.Outcome(), JobOutcome::Failed) << sound.Result().message;
    // A filter that cannot do its work fails the job: it never prints the pages as if it had done it, nor cuts them.
    const std::vector<Picture> asTheyCame = RenderPages(sound.InputPath(), kDpi);
    const std::vector<Picture> done =
        sound.Outcome() == JobOutcome::Printed ? RenderPages(sound.OutputPath(), kDpi) : asTheyCame;
    const std::size_t handles = OpenHandleCount();

    for (int call = 1; call <= std::ssize(calls); ++call) {
        // A short write must be noticed, as a write that fails must.
        for (const HRESULT answer : {STG_E_MEDIUMFULL, S_FALSE}) {
            const PrintRun run = Run(SmallJob(), Request(FailCall(call, std::nullopt, answer)));
            if (run.Outcome() != JobOutcome::Printed) continue;
            const std::vector<Picture> sheets = RenderPages(run.OutputPath(), kDpi);
            const bool kept =
                GetParam().fallback(calls[call - 1]) ? EachDoneOrAsItCame(sheets, done, asTheyCame) : sheets == done;
            EXPECT_TRUE(kept) << PrintToString(calls[call - 1]) << " answered " << answer << " (call " << call << ")";
        }
    }

    const int count = std::ssize(calls);
    for (const int call : {1, count / 2, count - 1}) {
        host::Pipeline pipeline(BuiltFilters(GetParam().filter));
        const host::JobRequest request = Request([&, seen = 0](auto, auto) mutable {
            if (++seen == call) pipeline.Abort();
            return S_OK;
        });
        EXPECT_NE(Run(SmallJob(), pipeline, request).Outcome(), JobOutcome::Printed) << "call " << call;
    }
    ExpectNothingLeftSince(handles);
}

TEST_P(Faults, DamagedJobsNeverCrashHangOrLosePages) {
    const PrintRun sound = Run(SmallJob(), Request());
    const Matcher<int> pages = SoundPageCount(sound);
    const std::size_t handles = OpenHandleCount();
    std::mt19937 random(*GetParam().filter);
    const TemporaryFolder folder;
    host::JobRequest request = Request();
    request.input = folder / L"job.xps";

    // A damaged page that names a part that the package lacks, as its font's, prints with the same fault.
    TestJob misnamed = SmallJob();
    std::string& markup = misnamed.documents[0].pages[0].markup;
    markup.replace(markup.find(kTestFont), kTestFont.size(), "/D/Resources-f.ttf");
    WriteJob(misnamed, request.input);
    PrintsOrKeepsTheFault(request, Gt(0), "a misnamed font");

    for (int round = 0; round < 10; ++round) {
        TestJob job = SmallJob();
        host::JobRequest damaged = request;
        std::string& victim = round % 2 ? *damaged.ticket : job.documents[0].pages[0].markup;
        round % 4 == 2 ? DamageBytes(victim, random) : DamageDigits(victim, random);
        WriteJob(job, damaged.input);
        // A damaged ticket may ask for other pages.
        PrintsOrKeepsTheFault(damaged, Gt(0), Format("round %d", round));
    }

    // What the pipeline lets through of a damaged package must still print whole.
    for (int round = 0; round < 20; ++round) {
        WriteJob(SmallJob(), request.input);
        DamageOnePart(request.input, random);
        PrintsOrKeepsTheFault(request, pages, Format("round %d of the package", round));
    }
    ExpectNothingLeftSince(handles);
}

TEST(FormFaults, ADamagedFormPrintsTheJobWithoutItOrFails) {
    Workplace workplace;
    const host::JobRequest request = workplace.Request(workplace.CaptureForm(Page(Text("FORM", 100, 100))));
    // A header of its own, and then the archive.
    constexpr std::size_t kHeaderSize = 224;
    const std::string form = ReadFileText(workplace.FormPath());
    const TemporaryFolder folder;
    const std::wstring archive = folder / L"form.zip";
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        std::string damaged = form;
        if (round % 2) {
            DamageBytes(damaged, random);
        } else {
            WriteFileText(archive, std::string_view(form).substr(kHeaderSize));
            DamageOnePart(archive, random);
            damaged.replace(kHeaderSize, damaged.npos, ReadFileText(archive));
        }
        WriteFileText(workplace.FormPath(), damaged);
        const PrintRun run(NumberedJob(2), L"E", request);
        if (run.Outcome() == JobOutcome::Printed) {
            EXPECT_EQ(run.Output().PageCount(), 2) << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachFilter, Faults,
    Values(Work{L"D", &Workplace::AskForNewForm}, Work{L"N", Fixed({L"bStopBlankPaper=1"})},
           Work{L"P", Fixed({L"nColorPattern=0"}), ReadsAnImage},
           Work{L"M", Fixed({L"bPrintBlack=1", L"nColorMode=1"})},
           Work{L"E", [](Workplace& workplace) { return workplace.CaptureForm(Page(Text("FORM", 100, 100))); }},
           Work{L"B", Fixed({L"bWmk=1"}), PreparesAWatermark}, Work{L"A", Fixed({L"bNup=1", L"nNup=1"})},
           Work{L"H", [](Workplace& workplace) { return workplace.PutTabSheetAt(L"1", L"Annex"); }},
           Work{L"V", &Workplace::AskForPreview}, Work{L"C", Fixed({})}, Work{L"F", Fixed({})}),
    PrintToStringParamName());

}  // namespace
}  // namespace orbelis::test
