// The frame benchmark: nanoseconds per frame of each loaded set in steady state, heap allocations
// per frame, memory over a long run, and (--instructions) instructions per frame under callgrind;
// each figure that has a target is printed with it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "instructions.h"
#include "loaded_sets.h"
#include "targets.h"

namespace bench {
namespace {

// Frames over which allocations per frame are averaged for each set in print_allocation_targets.
constexpr int ALLOCATION_FRAMES = 10000;
// Default for --long-run, the frames of the memory run.
constexpr int64_t LONG_RUN_FRAMES = 1000000;

// The difference of the allocation counter across the frames, so any allocation made by another
// thread in that span counts too.
double allocations_per_frame(host::Host& h, int frames) {
    uint64_t before = heap_figures().allocations;
    h.run_frames(frames);
    return static_cast<double>(heap_figures().allocations - before) / frames;
}

// One registered benchmark per set: the host is loaded and warmed outside the timed loop, so each
// iteration times exactly one steady frame.
void frame(benchmark::State& state, const LoadedSet* set) {
    host::Host h;
    load_and_power(h, *set);
    h.run_frames(WARM_UP_FRAMES);
    for (auto _ : state) h.run_frame();
    state.counters["modules"] = static_cast<double>(h.modules().size());
    // Taken after the timed loop, over 1000 more frames, so the counting does not fall inside the
    // measured iterations.
    state.counters["allocs/frame"] = allocations_per_frame(h, 1000);
}

// The time per frame of each set as Google Benchmark measured it (the median of repetitions):
// the processor time of the one thread, and the real time.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double cpu, real;
    };
    std::map<std::string, Times> nanoseconds;
    explicit RecordingReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions only the median aggregate is kept; without them the single
            // iteration run is kept; a later run of the same name overwrites an earlier one.
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (median || single) nanoseconds[r.run_name.function_name] = {r.GetAdjustedCPUTime(), r.GetAdjustedRealTime()};
        }
        // The console table is still printed as usual.
        ConsoleReporter::ReportRuns(runs);
    }
};

void print_allocation_targets(const std::string& filter) {
    std::printf("Heap allocations per steady frame, sounds looping and keys held (%d frames):\n", ALLOCATION_FRAMES);
    // Only these five sets are judged, and of them only those the filter names.
    for (const char* name : {"host", "all", "panel/glass", "panel/analog", "panel/combined"}) {
        if (!named_by(name, filter)) continue;
        host::Host h;
        load_and_power(h, find_set(name));
        // Allocations are counted in the busiest steady state, after warm-up, so start-up
        // allocations do not count.
        loop_sounds_and_hold_keys(h);
        h.run_frames(WARM_UP_FRAMES);
        print_target(name, allocations_per_frame(h, ALLOCATION_FRAMES), ALLOCATIONS_PER_FRAME_TARGET, "allocations/frame");
    }
}

void print_memory_target(int64_t frames) {
    host::Host h;
    load_and_power(h, find_set("all"));
    loop_sounds_and_hold_keys(h);
    // Ten warm-ups before the first figures, so caches and pools built early are not taken for
    // growth.
    h.run_frames(10 * WARM_UP_FRAMES);
    ProcessMemory memory = process_memory();  // reading it allocates: before the heap's figures
    HeapFigures heap = heap_figures();
    h.run_frames(static_cast<int>(frames));
    HeapFigures heap_after = heap_figures();
    ProcessMemory memory_after = process_memory();
    std::printf("Memory over %lld frames of every module, sounds looping and keys held:\n",
                static_cast<long long>(frames));
    // Each growth is judged against zero: any net growth over the run is reported NOT MET.
    print_target("heap bytes in use, growth", static_cast<double>(heap_after.bytes_in_use - heap.bytes_in_use), 0, "bytes");
    print_target("heap allocations in all", static_cast<double>(heap_after.allocations - heap.allocations), 0,
                 "allocations");
    print_target("data and stack mappings, growth", static_cast<double>(memory_after.data - memory.data), 0, "bytes");
    std::printf("  %-44s %12.1f bytes (pages of code and data first touched count too)\n", "resident set, growth",
                static_cast<double>(memory_after.resident - memory.resident));
}

// Takes "--name" or "--name=value" out of the arguments, leaving the rest to Google Benchmark.
bool take_option(int& argc, char** argv, const char* name, std::string& value) {
    size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        // Matches only the exact option or option=value, so "--sets" does not match "--setsx".
        if (std::strncmp(argv[i], name, n) != 0 || (argv[i][n] != '=' && argv[i][n] != 0)) continue;
        // A bare option leaves value as it was, which keeps the default of --long-run.
        if (argv[i][n] == '=') value = argv[i] + n + 1;
        // The option is shifted out of argv so Google Benchmark never sees it.
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    // The mode callgrind runs this binary in; argv[2] is the set filter.
    if (argc >= 2 && std::strcmp(argv[1], "--instructions-driver") == 0)
        return run_instruction_driver(argc >= 3 ? argv[2] : "");
    std::string filter, long_run = std::to_string(LONG_RUN_FRAMES), unused;
    take_option(argc, argv, "--sets", filter);
    take_option(argc, argv, "--long-run", long_run);
    const bool judged = take_option(argc, argv, "--fail-above-targets", unused);
    if (take_option(argc, argv, "--instructions", unused)) {
        int status = count_instructions(std::filesystem::read_symlink("/proc/self/exe").string(), filter);
        // Without --fail-above-targets an unmet target still exits 0; callgrind's failure status
        // (2) passes through either way.
        return status == TARGET_NOT_MET && !judged ? 0 : status;
    }
    benchmark::Initialize(&argc, argv);
    // Status 2 for any argument neither taken above nor known to Google Benchmark.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Static, so the set pointers handed to RegisterBenchmark stay valid while the benchmarks run.
    static const std::vector<LoadedSet> sets = loaded_sets();
    for (const LoadedSet& s : sets)
        if (named_by(s.name, filter))
            benchmark::RegisterBenchmark(s.name.c_str(), frame, &s)->Unit(benchmark::kNanosecond);
    RecordingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                     : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTargets:\n");
    // Only when panel/glass ran, that is when the filter names it.
    if (reporter.nanoseconds.count("panel/glass")) {
        RecordingReporter::Times glass = reporter.nanoseconds["panel/glass"];
        print_target("glass cockpit panel, processor time", glass.cpu, GLASS_PANEL_NANOSECONDS_TARGET, "ns/frame");
        print_target("glass cockpit panel, real time", glass.real, GLASS_PANEL_NANOSECONDS_TARGET, "ns/frame");
    }
    print_allocation_targets(filter);
    // stoll throws on a non-numeric --long-run value.
    print_memory_target(std::stoll(long_run));
    // Targets are printed, not judged, in this mode: the exit status is 0 whatever they show.
    return 0;
}
