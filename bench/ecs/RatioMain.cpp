#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Runs the benchmarks as usual, then prints, for every Rollway/X that has an EnTT/X twin (or variants
// EnTT/X:variant), the time per item of both and their ratio, all from this one run. On a busy machine
// run with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// --benchmark_report_aggregates_only=true: the ratios then compare medians of interleaved runs.

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (run.error_occurred || rate == run.counters.end() || rate->second.value <= 0.0) {
                continue;
            }
            // With repetitions the median stands for the benchmark; the other aggregates are no times.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            _nanosPerItem[run.run_name.str()] = 1e9 / rate->second.value;
        }
    }

    void PrintRatios() const {
        const std::string ours = "Rollway/";
        const std::string theirs = "EnTT/";
        bool header = false;
        for (const auto& [name, nanos] : _nanosPerItem) {
            if (name.rfind(theirs, 0) != 0) {
                continue;
            }
            const std::string operation = name.substr(theirs.size(), name.find(':') - theirs.size());
            const auto twin = _nanosPerItem.find(ours + operation);
            if (twin == _nanosPerItem.end()) {
                continue;
            }
            if (!header) {
                std::printf("\n%-48s %12s %12s %8s\n", "operation (per item)", "Rollway ns", "EnTT ns",
                            "ratio");
                header = true;
            }
            std::printf("%-48s %12.2f %12.2f %8.2f\n", name.substr(theirs.size()).c_str(), twin->second,
                        nanos, twin->second / nanos);
        }
    }

private:
    std::map<std::string, double> _nanosPerItem;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
