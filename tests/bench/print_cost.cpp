/*
 * Puts figures on printing a file: the time of whole jobs run in this process, the peak memory of
 * the host program run on its own, and a bare SAX pass and outside tools to compare with.
 * AddedByFilters subtracts prints timed by PrintMilliseconds. The two functions that work in
 * rounds hand such calls for two jobs to the round helpers, and Measured puts the outcome into the
 * caller's row. A print that does not succeed throws, so it leaves no figure.
 */
#include "tests/bench/print_cost.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/format.h"
#include "platform/module.h"
#include "platform/xml_reader.h"
#include "tests/support/outside_tool.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::bench {

// The folder is made before the timed part, and each run writes the same out.xps in it. The
// filters are built inside, so loading them counts.
double PrintMilliseconds(const std::wstring& input, const FilterLetters& filters, int runs) {
    const test::TemporaryFolder folder;
    const auto print = [&] {
        const auto result = host::Pipeline(test::BuiltFilters(filters))
                                .Run({.input = input, .output = folder / L"out.xps", .checkMarkup = false});
        if (result.outcome != host::JobOutcome::Printed) throw std::runtime_error(result.message);
    };
    return Milliseconds(print, runs);
}

// Takes the least of each kind before subtracting: 120, 118 and 125 ms with the filters and 100,
// 103 and 99 ms without give 118 - 99 = 19. With no runs both stay infinite and the difference is
// not a number.
double AddedByFilters(const std::wstring& input, const FilterLetters& filters, int runs) {
    double with = std::numeric_limits<double>::infinity();
    double without = with;
    for (int run = 0; run < runs; ++run) {
        with = std::min(with, PrintMilliseconds(input, filters, 1));
        without = std::min(without, PrintMilliseconds(input, L"none", 1));
    }
    return with - without;
}

namespace {

constexpr int kRounds = 5;

// Prints of each job that one figure of what the filters add takes the least of.
constexpr int kPrintsOfAFigure = 5;

// The reference must be set already, since the text is appended to it, as in ", least of 5 runs in
// turns". `taken` only words that text, so it has to match what the rounds really took.
Row Measured(Row row, const Row& measured, OfRounds taken) {
    row.ours = measured.ours;
    row.theirs = measured.theirs;
    row.ratioRange = measured.ratioRange;
    row.reference += Format(", %s of %d runs in turns", taken == OfRounds::Least ? "least" : "median", kRounds);
    return row;
}

}  // namespace

Row PrintsInRounds(Row row, const std::wstring& input, const std::wstring& reference, const FilterLetters& filters) {
    return Measured(std::move(row),
                    InRounds([&] { PrintMilliseconds(input, filters, 1); },
                             [&] { PrintMilliseconds(reference, filters, 1); }, kRounds, OfRounds::Least),
                    OfRounds::Least);
}

Row AddedInRounds(Row row, const std::wstring& input, const std::wstring& reference, const FilterLetters& filters) {
    // A difference of two single timings would carry the noise of both: each figure takes the least of a few prints
    // of each. What else the machine does can make a difference smaller as well as larger, so the rounds give their
    // median, not their least.
    const auto added = [&](const std::wstring& job) { return AddedByFilters(job, filters, kPrintsOfAFigure); };
    return Measured(std::move(row),
                    FiguresInRounds([&] { return added(input); }, [&] { return added(reference); }, kRounds),
                    OfRounds::Median);
}

double PrintPeakMegabytes(const std::wstring& input, const FilterLetters& filters) {
    const test::TemporaryFolder folder;
    const std::wstring ticket = folder / L"ticket.xml";
    test::WriteFileText(ticket, test::XpsFile(input).JobTicket().value());
    std::wstring command = Format(LR"("%s" print "%s" "%s" --ticket "%s")", PathBesideThisModule(L"host.exe"), input,
                                  folder / L"out.xps", ticket);
    if (filters) command += L" --filters " + *filters;
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started;
    // CreateProcessW may write to its command line, so it gets the buffer of a string that can
    // change.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        throw std::runtime_error("the host program did not start");
    }
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);

    // Wine knows the counters only while the process lives.
    SIZE_T peak = 0;
    // The peak only grows, so the last sample before the end is the one that counts. A process
    // gone within the first 10 ms gives 0. A wait that fails also ends the loop, and a process
    // still running then has no success status.
    while (WaitForSingleObject(process.Get(), 10) == WAIT_TIMEOUT) {
        PROCESS_MEMORY_COUNTERS counters{};
        if (GetProcessMemoryInfo(process.Get(), &counters, sizeof counters))
            peak = std::max(peak, counters.PeakWorkingSetSize);
    }
    DWORD status = EXIT_FAILURE;
    GetExitCodeProcess(process.Get(), &status);
    if (status != EXIT_SUCCESS) throw std::runtime_error("the host program failed");
    return peak / double{1 << 20};
}

void BareSaxPass(std::string_view markup) {
    struct : XmlHandler {
        void StartElement(const XmlElement&) override {}
    } handler;
    ParseXml(markup, handler);
}

// The pool is made once, outside the timed part. The job needs at least one document.
double SaxPassMilliseconds(const test::TestJob& job) {
    const XmlReaderPool readers;
    const auto pass = [&] {
        for (const test::TestPage& page : job.documents[0].pages) BareSaxPass(page.markup);
    };
    return Milliseconds(pass, 3);
}

// mutool takes the output format from the ending: job.xps becomes job.xps.pdf in the same folder.
std::wstring JobAsPdf(const JobFile& job) {
    const std::wstring pdf = job.path + L".pdf";
    test::ToolOutput({"mutool", "convert", "-o", test::UnixPath(pdf), test::UnixPath(job.path)});
    return pdf;
}

double PeerMilliseconds(const std::vector<std::string>& command) {
    return Milliseconds([&] { test::ToolOutput(command, test::ToolOutputUse::Discard); }, 3);
}

}  // namespace orbelis::bench
