// With no arguments, measures everything that has a target and prints one table; a miss makes the exit status 1.
// With any, it is an ordinary Google Benchmark program that prints to the console: try --benchmark_filter=FullBattle.
// Either way a benchmark that fails, as when the room refuses its scenario, makes the exit status 1; so does a filter
// that matches none.

#include <map>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/log.h"
#include "bench/probes.h"

namespace {

/// A counter of a benchmark, and the most that it may be.
struct Row {
    std::string_view What;
    std::string Benchmark;
    std::string Counter;
    std::string_view Unit;
    std::optional<double> Limit;
    int Decimals = 2;
};

const Row kRows[] = {
    {"Full battle: characters in it", "FullBattle/draw_list", "characters", "", {}, 0},
    {"Full battle: simulation and draw list, 99th percentile", "FullBattle/draw_list", "p99_ms", "ms", 2},
    {"Full battle: the same in the main thread's processor time", "FullBattle/draw_list", "cpu_p99_ms", "ms"},
    {"Full battle: whole frame, 1280x720 on software GL, median", "FullBattle/pixels", "median_ms", "ms", 16.7},
    {"Full battle: whole frame, the longest", "FullBattle/pixels", "worst_ms", "ms"},
    {"Full battle: the longest in the main thread's processor time", "FullBattle/pixels", "cpu_worst_ms", "ms"},
    {"Farm: whole frame, 1280x720 on software GL, median", "FarmWalk", "median_ms", "ms", 16.7},
    {"Farm: whole frame, the longest", "FarmWalk", "worst_ms", "ms"},
    {"Farm: the longest in the main thread's processor time", "FarmWalk", "cpu_worst_ms", "ms"},
    {"Process start to a walkable farm", "Loading", "farm_s", "s", 1},
    {"Portal to a walkable single battle", "Loading", "battle_s", "s", 1},
    {"Memory without a window, peak", "Memory", "peak_mb", "MB", 100, 1},
    {"Memory growth from the 10th to the 50th battle", "Memory", "growth_percent", "%", 2},
    {"100 full rooms: processor", "HundredFullRooms", "cores", "cores", 1},
    {"100 full rooms: broadcasts late, 99th percentile", "HundredFullRooms", "late_p99_ms", "ms", 20},
    {"100 full rooms beside one whose sends take 500 ms: the same", "HundredRoomsAndASlowOne", "late_p99_ms", "ms", 20},
    {"The same: their incoming messages late, 99th percentile", "HundredRoomsAndASlowOne", "incoming_late_p99_ms", "ms",
     20},
    {"The same: their joins late, 99th percentile", "HundredRoomsAndASlowOne", "join_late_p99_ms", "ms", 20},
    {"Full room: share of one core", "FullRoomCost", "core_percent", "%", 0.5},
    {"Full room: cost of ten times the animals", "TenTimesTheAnimals", "cost_ratio", "x", 12},
    {"Full room: one client sends", "FullRoomCost", "client_up_bytes_per_s", "B/s", {}, 0},
    {"Full room: one client receives", "FullRoomCost", "client_down_bytes_per_s", "B/s", {}, 0},
    {"Flat message: write and read against memcpy", "FlatMessageAgainstMemcpy", "ratio", "x", 8},
    {"Flat message: allocations to write", "WriteThroughPool/flat", "allocations", "", 0},
    {"16 transforms: write", "WriteThroughPool/16_transforms", "cpu_time", "ns", {}, 0},
    {"16 transforms: read", "ReadIntoNewMessage/16_transforms", "cpu_time", "ns", {}, 0},
    {"16 transforms: allocations to write", "WriteThroughPool/16_transforms", "allocations", "", 0},
    {"16 transforms: allocations to read", "ReadIntoNewMessage/16_transforms", "allocations", ""},
    {"40 character updates: write", "WriteThroughPool/40_updates", "cpu_time", "ns", {}, 0},
    {"40 character updates: read", "ReadIntoNewMessage/40_updates", "cpu_time", "ns", {}, 0},
    {"40 character updates: allocations to write", "WriteThroughPool/40_updates", "allocations", "", 0},
    {"40 character updates: allocations to read", "ReadIntoNewMessage/40_updates", "allocations", ""},
};

/// Runs a benchmark when one of its figures is first asked for.
class Figures final : private benchmark::BenchmarkReporter {
public:
    /// Why the row's benchmark failed, if it did.
    std::optional<std::string> FailureOf(const Row& row) {
        Measure(row);
        const auto failure = _failures.find(row.Benchmark);
        return failure == _failures.end() ? std::nullopt : std::optional(failure->second);
    }
    double Of(const Row& row) {
        Measure(row);
        return _counters.at(row.Benchmark).at(row.Counter);
    }

private:
    void Measure(const Row& row) {
        if (_counters.contains(row.Benchmark) || _failures.contains(row.Benchmark)) return;
        benchmark::RunSpecifiedBenchmarks(this, "^" + row.Benchmark + "(/|$)");
    }

    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                _failures[run.run_name.function_name] = run.error_message;
                continue;
            }
            benchmark::UserCounters& counters = _counters[run.run_name.function_name] = run.counters;
            counters["cpu_time"] = run.GetAdjustedCPUTime();
        }
    }

    std::map<std::string, benchmark::UserCounters> _counters;
    std::map<std::string, std::string> _failures;
};

/// The console's report, which keeps whether a benchmark failed.
class ConsoleReport final : public benchmark::ConsoleReporter {
public:
    bool HasFailure = false;

    // In colour in a terminal, as the library's own.
    ConsoleReport() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

private:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) HasFailure = HasFailure || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintLine(std::string_view what, std::string_view measured, std::string_view target, std::string_view verdict) {
    fmt::print("{:<59}{:>12}{:>16}  {}\n", what, measured, target, verdict);
    std::fflush(stdout);
}

/// Says whether every target was met.
bool PrintTable() {
    Figures figures;
    bool allMet = true;
    PrintLine("What", "Measured", "Target", "");
    for (const Row& row : kRows) {
        if (const std::optional<std::string> failure = figures.FailureOf(row)) {
            PrintLine(row.What, "failed", "", *failure);
            allMet = false;
            continue;
        }
        const double value = figures.Of(row);
        const std::string unit = row.Unit.empty() ? "" : fmt::format(" {}", row.Unit);
        const std::string measured = fmt::format("{:.{}f}{}", value, row.Decimals, unit);
        if (!row.Limit) {
            PrintLine(row.What, measured, "reported", "");
            continue;
        }
        const bool isMet = value <= *row.Limit;
        PrintLine(row.What, measured, fmt::format("<= {:g}{}", *row.Limit, unit), isMet ? "ok" : "MISS");
        allMet = allMet && isMet;
    }
    return allMet;
}

}  // namespace

int main(int argc, char** argv) try {
    // The frame targets are for a machine without a graphics card.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/0);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == Bench::kProbeOption) {
        Bench::RunProbe(std::span(arguments).subspan(1));
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (arguments.empty()) return PrintTable() ? 0 : 1;
    ConsoleReport report;
    // A filter that matches nothing is an error too, as the library says.
    const std::size_t run = benchmark::RunSpecifiedBenchmarks(&report);
    return run == 0 || report.HasFailure ? 1 : 0;
} catch (...) {
    fmt::print(stderr, "ridiver-bench: {}\n", Base::ErrorText());
    return 1;
}
