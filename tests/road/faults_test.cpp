// Each filter at work, while the pipeline fails or the job is damaged. PrintRun itself throws for an object that is
// left alive and for a reference that dangles.
#include <gmock/gmock.h>

#include <random>

#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;

struct Work {
    const wchar_t* filter;
    std::function<Assignments(Workplace&)> prepare;
};

auto Fixed(Assignments settings) {
    return [=](Workplace&) { return settings; };
}

void PrintTo(const Work& work, std::ostream* out) {
    *out << static_cast<char>(*work.filter);
}

class Faults : public TestWithParam<Work> {
protected:
    static TestJob SmallJob() {
        return JobOf({Page(Rectangle(9, 9, 90, 90, "#FF0000")), Page(Rectangle(9, 9, 50, 50))});
    }

    PrintRun Run(host::CallObserver observer) const {
        host::JobRequest request = request_;
        request.observer = std::move(observer);
        return PrintRun(SmallJob(), GetParam().filter, request);
    }

    Workplace workplace_;
    const host::JobRequest request_ = workplace_.Request(GetParam().prepare(workplace_));
};

TEST_P(Faults, NoFailedCallOrShutdownEndsInASuccessWithPagesMissing) {
    int calls = 0;
    const PrintRun sound = Run([&](auto, auto) { return ++calls, S_OK; });
    ASSERT_NE(sound.Outcome(), JobOutcome::Failed) << sound.Result().message;

    for (int call = 1; call <= calls; ++call) {
        const PrintRun run = Run(FailCall(call));
        if (run.Outcome() != JobOutcome::Printed) continue;
        // A filter that cannot read its settings may let the job through as it is.
        const int expected = sound.Outcome() == JobOutcome::Printed ? sound.Output().PageCount() : 2;
        EXPECT_THAT(run.Output().PageCount(), AnyOf(expected, 2)) << "call " << call;
    }

    for (const int call : {1, calls / 2}) {
        host::Pipeline pipeline(BuiltFilters(GetParam().filter));
        host::JobRequest request = request_;
        request.observer = [&, seen = 0](auto, auto) mutable {
            if (++seen == call) pipeline.Abort();
            return S_OK;
        };
        EXPECT_NE(PrintRun(SmallJob(), pipeline, request).Outcome(), JobOutcome::Printed) << "call " << call;
    }
}

TEST_P(Faults, DamagedPagesAndTicketsNeverCrashOrEmptyTheJob) {
    std::mt19937 random(*GetParam().filter);
    for (int round = 0; round < 10; ++round) {
        TestJob job = SmallJob();
        host::JobRequest request = request_;
        std::string& victim = round % 2 ? *request.ticket : job.documents[0].pages[0].markup;
        // Digits keep the XML well-formed more often, and so reach further in.
        for (std::size_t hit = 0; hit <= victim.size() / 2000; ++hit) {
            const std::size_t at = victim.find_first_of("0123456789", random() % victim.size());
            if (at != victim.npos) victim[at] = "0123456789-.e<"[random() % 14];
        }
        const PrintRun run(job, GetParam().filter, request);
        if (run.Outcome() == JobOutcome::Printed) {
            EXPECT_GT(run.Output().PageCount(), 0) << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachFilter, Faults,
    Values(Work{L"D", &Workplace::AskForNewForm}, Work{L"N", Fixed({L"bStopBlankPaper=1"})},
           Work{L"P", Fixed({L"nColorPattern=0"})}, Work{L"M", Fixed({L"bPrintBlack=1", L"nColorMode=1"})},
           Work{L"E", [](Workplace& workplace) { return workplace.CaptureForm(Page(Text("FORM", 100, 100))); }},
           Work{L"B", Fixed({L"bWmk=1"})}, Work{L"A", Fixed({L"bNup=1", L"nNup=1"})},
           Work{L"H", [](Workplace& workplace) { return workplace.PutTabSheetAt(L"1", L"Annex"); }},
           Work{L"V", Fixed({})}, Work{L"C", Fixed({})}, Work{L"F", Fixed({})}),
    PrintToStringParamName());

}  // namespace
}  // namespace orbelis::test
