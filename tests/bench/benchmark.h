// The frame of `./dev bench`. Times alone say little about another machine, so each row of its table sets a figure of
// ours against a peer or a floor that is measured in the same run.
//
//   const Benchmark kAttach("attach", [] { return Rows{{.work = "First attach", ...}}; });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orbelis::bench {

struct Row {
    std::string work;
    double ours = 0;
    std::string reference;  ///< what `theirs` is the figure of
    double theirs = 0;
    std::optional<double> limit;  ///< the greatest ratio of the two that is good enough
    std::string unit = "ms";
    /// For a row measured in rounds: the lowest and highest ratio of one round, beside the ratio of the medians.
    std::optional<std::pair<double, double>> ratioRange;
};

using Rows = std::vector<Row>;

/// Define one at namespace scope to add it to the table. `./dev bench NAME` runs it alone.
struct Benchmark {
    Benchmark(std::string name, std::function<Rows()> measure);
};

/// The best of several runs, as the others only add what else the machine was doing.
double Milliseconds(const std::function<void()>& work, int runs = 5);

/// Of several figures: the middle one, or the mean of the two in the middle.
double Median(std::vector<double> values);

/// Which figure of several rounds a row gives: the median, where the spread is part of what is measured, or the least,
/// where what else the machine was doing only adds to the work.
enum class OfRounds { Median, Least };

/// Two works timed in turns, `rounds` times each, so that what else the machine does falls on both alike: the
/// medians (or the least) of each, and the range of the ratios of one round.
Row InRounds(const std::function<void()>& ours, const std::function<void()>& theirs, int rounds = 10,
             OfRounds taken = OfRounds::Median);

/// The same for two figures that each round measures as it will, such as what a filter adds to a job.
Row FiguresInRounds(const std::function<double()>& ours, const std::function<double()>& theirs, int rounds,
                    OfRounds taken = OfRounds::Median);

}  // namespace orbelis::bench
