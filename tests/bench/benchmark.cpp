/*
 * Collects benchmarks from all over the program, runs the chosen ones and prints their rows as one
 * Markdown table. Static `Benchmark` objects enter their functions in a shared map before `wmain`
 * starts; `Run` then calls them by name. Progress goes to stderr and the table to stdout. A missed
 * limit becomes an exception, and so a failing exit code.
 */
#include "tests/bench/benchmark.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

#include "base/com.h"
#include "base/encoding.h"
#include "base/format.h"

namespace orbelis::bench {
namespace {

// The map is built on first use, so a `Benchmark` in another source file can register whatever the
// order of static initialisation.
auto& Benchmarks() {
    static std::map<std::string, std::function<Rows()>> benchmarks;
    return benchmarks;
}

std::string Figure(double value, const std::string& unit) {
    return Format(value < 10 ? "%.2f %s" : "%.0f %s", value, unit);
}

// Answers whether every row keeps its limit.
bool PrintTable(const Rows& rows) {
    std::puts("| Work | Ours | Against | Theirs | Ratio | Required |\n|---|--:|---|--:|--:|---|");
    bool good = true;
    for (const Row& row : rows) {
        const double ratio = row.ours / row.theirs;
        const bool kept = !row.limit || ratio <= *row.limit;
        // A miss is only noted here, so the remaining rows are still printed.
        good &= kept;
        const std::string required =
            row.limit ? Format("at most %.2f%s", *row.limit, kept ? "" : ": MISSED") : "nothing: for scale";
        const std::string ratioText =
            row.ratioRange ? Format("%.2f (%.2f to %.2f)", ratio, row.ratioRange->first, row.ratioRange->second)
                           : Format("%.2f", ratio);
        std::puts(Format("| %s | %s | %s | %s | %s | %s |", row.work, Figure(row.ours, row.unit), row.reference,
                         Figure(row.theirs, row.unit), ratioText, required)
                      .c_str());
    }
    return good;
}

void Run(std::vector<std::string> names) {
    if (names.empty()) {
        // The map is sorted, so a run of everything goes by name and not by order of definition.
        for (const auto& benchmark : Benchmarks()) names.push_back(benchmark.first);
    }
    Rows rows;
    for (const std::string& name : names) {
        // Checked as each name's turn comes: an unknown second name ends the run after the first
        // was measured, and no table is printed.
        if (!Benchmarks().contains(name)) throw std::runtime_error("unknown benchmark '" + name + "'");
        std::fprintf(stderr, "measuring %s\n", name.c_str());
        std::ranges::move(Benchmarks()[name](), std::back_inserter(rows));
    }
    if (!PrintTable(rows)) throw std::runtime_error("a required ratio was missed");
}

}  // namespace

Benchmark::Benchmark(std::string name, std::function<Rows()> measure) {
    // `emplace` keeps the entry that is there, so a second benchmark of the same name is dropped
    // silently.
    Benchmarks().emplace(std::move(name), std::move(measure));
}

double Milliseconds(const std::function<void()>& work, int runs) {
    using Clock = std::chrono::steady_clock;
    // With no runs at all, infinity is what comes back.
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // Needs at least one value. Of four sorted values `middle` is 2, and the result is the mean of
    // those at 1 and 2.
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Row InRounds(const std::function<void()>& ours, const std::function<void()>& theirs, int rounds, OfRounds taken) {
    // One run per timing, as the rounds do the repeating.
    return FiguresInRounds([&] { return Milliseconds(ours, 1); }, [&] { return Milliseconds(theirs, 1); }, rounds,
                           taken);
}

Row FiguresInRounds(const std::function<double()>& ours, const std::function<double()>& theirs, int rounds,
                    OfRounds taken) {
    std::vector<double> oursFigures, theirsFigures, ratios;
    for (int round = 0; round < rounds; ++round) {
        oursFigures.push_back(ours());
        theirsFigures.push_back(theirs());
        ratios.push_back(oursFigures.back() / theirsFigures.back());
    }
    const auto [lowest, highest] = std::ranges::minmax(ratios);
    const auto figure = [taken](const std::vector<double>& figures) {
        return taken == OfRounds::Median ? Median(figures) : std::ranges::min(figures);
    };
    // `work`, `reference` and `limit` are left for the caller to fill in.
    return {.ours = figure(oursFigures), .theirs = figure(theirsFigures), .ratioRange = std::pair(lowest, highest)};
}

}  // namespace orbelis::bench

int wmain(int count, wchar_t** arguments) {
    using namespace orbelis;
    // Binary mode keeps line ends as plain LF on Windows.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const ComApartment apartment;
    try {
        std::vector<std::string> names;
        std::transform(arguments + 1, arguments + count, std::back_inserter(names), ToUtf8);
        bench::Run(std::move(names));
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "error: %s\n", exception.what());
        return EXIT_FAILURE;
    }
}
