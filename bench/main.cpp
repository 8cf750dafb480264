// Runs every benchmark, prints a table, and writes the figures to a file as one flat JSON object:
// "<benchmark>_<unit>" for its time, each of its counters under its own name, and the ratios.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "base/Value.h"
#include "base/files.h"
#include "base/log.h"
#include "bench/figures.h"

namespace kingdoms::bench {
namespace {

struct Ratio {
    std::string name;
    std::string numerator;
    std::string denominator;
};

// A static inside a function is built on first use. Other files call addRatio() and addWorst()
// from their own static initialisers, whose order across files is not fixed, so a plain global
// might not exist yet.
std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

std::vector<std::string>& worsts() {
    static std::vector<std::string> all;
    return all;
}

/// Of a benchmark's repetitions it keeps the fastest, which other work on the machine disturbed least.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failed_ = failed_ || run.error_occurred;
            // Aggregates such as the mean and median of repetitions are passed over; only real
            // runs count.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) keep(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool failed() const { return failed_; }

    // Works on a clone, so the loop over figures_ is not disturbed by what is set, and asking
    // twice gives the same answer.
    Value figures() const {
        Value all = figures_.clone();
        for (const Ratio& ratio : ratios()) {
            // A filter on the command line may have left out either benchmark; the ratio is then
            // left out too.
            if (!seconds_.contains(ratio.numerator) || !seconds_.contains(ratio.denominator)) continue;
            all.set(ratio.name, seconds_.at(ratio.numerator) / seconds_.at(ratio.denominator));
        }
        for (const std::string& name : worsts()) {
            for (const Value::Field& figure : figures_.fields()) {
                // For "frame_ratio" this matches "frame_ratio_SceneMain" and its like, and the
                // largest value wins.
                if (figure.key.starts_with(name + "_"))
                    all.set(name, std::max(all[name].asNumber(), figure.value.asNumber()));
            }
        }
        return all;
    }

private:
    void keep(const Run& run) {
        // The function name carries no suffix for iterations or repetitions, so all runs of one
        // benchmark share a key.
        const std::string& name = run.run_name.function_name;
        // Brought to seconds so that benchmarks in different units can be compared: 5 ms divided
        // by 1000 gives 0.005.
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // A slower run changes nothing, not even the counters, so the time and counters reported
        // come from the same run.
        if (seconds_.contains(name) && seconds_[name] <= seconds) return;
        seconds_[name] = seconds;
        figures_.set(name + "_" + benchmark::GetTimeUnitString(run.time_unit), run.GetAdjustedRealTime());
        for (const auto& [counter, value] : run.counters) figures_.set(counter, value.value);
    }

    std::map<std::string, double> seconds_;
    Value figures_ = Value::object();
    bool failed_ = false;
};

}  // namespace

bool addRatio(std::string name, std::string numerator, std::string denominator) {
    ratios().push_back({std::move(name), std::move(numerator), std::move(denominator)});
    return true;
}

bool addWorst(std::string name) {
    worsts().push_back(std::move(name));
    return true;
}

}  // namespace kingdoms::bench

int main(int argc, char** argv) {
    using namespace kingdoms;
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed the flags it knows, so only the program's name and the output path
    // should remain.
    if (argc != 2) {
        fmt::print(stderr, "usage: kingdoms-bench OUTPUT.json [--benchmark_filter=REGEX]\n");
        return EXIT_FAILURE;
    }

    const log::Redirect quiet([](log::Level, std::string_view) {});
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    const Value figures = collector.figures();
    fmt::print("\n");
    for (const Value::Field& figure : figures.fields())
        fmt::print("{:<32}{:>12.3f}\n", figure.key, figure.value.asNumber());
    // Written even if a benchmark failed; the exit status below tells of that.
    if (!files::writeAtomically(argv[1], figures.dump() + "\n")) {
        fmt::print(stderr, "kingdoms-bench: cannot write {}\n", argv[1]);
        return EXIT_FAILURE;
    }
    return collector.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
