/*
 * Counts instructions per frame in two processes. count_instructions runs this same binary under
 * callgrind with instrumentation off at start and the --instructions-driver option.
 * run_instruction_driver, in that child, warms each named set, then counts only its measured
 * frames and dumps them under the set's name. The parent reads every dump's name and total from a
 * directory named by its process id, divides by MEASURED_FRAMES, prints the figures in set order
 * and judges the two instruction targets.
 */
#include "instructions.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's headers the driver runs its frames uncounted.
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
// The name is cast to void so the argument is still evaluated and used when the macros are empty.
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "loaded_sets.h"
#include "targets.h"

namespace bench {
namespace {

// A whole number of blink periods and more: the figure is an average over the steady cycle.
constexpr int MEASURED_FRAMES = 720;
// Callgrind's description line of a dump triggered by a client request carries this text, followed
// by the name passed to the dump.
const char* const DUMP_PREFIX = "Client Request: ";

// Each dump's set name (from its trigger) and its total instruction count.
std::map<std::string, double> read_dumps(const std::filesystem::path& dir) {
    std::map<std::string, double> totals;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        std::string name;
        double total = -1;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("desc: Trigger: ", 0) == 0 && line.find(DUMP_PREFIX) != std::string::npos)
                name = line.substr(line.find(DUMP_PREFIX) + std::string(DUMP_PREFIX).size());
            else if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0)
                total = std::stod(line.substr(line.find(' ') + 1));
        }
        // A file lacking a trigger name or a total is skipped.
        if (!name.empty() && total >= 0) totals[name] = total;
    }
    return totals;
}

std::string in_set_order(const std::map<std::string, double>& per_frame) {
    std::ostringstream out;
    // Rows follow the order of loaded_sets; a set with no dump gets no row.
    for (const LoadedSet& s : loaded_sets()) {
        auto it = per_frame.find(s.name);
        if (it == per_frame.end()) continue;
        char row[160];
        std::snprintf(row, sizeof row, "  %-44s %12.0f instructions/frame\n", s.name.c_str(), it->second);
        out << row;
    }
    return out.str();
}

}  // namespace

int run_instruction_driver(const std::string& filter) {
    for (const LoadedSet& s : loaded_sets()) {
        if (!named_by(s.name, filter)) continue;
        host::Host h;
        load_and_power(h, s);
        h.run_frames(WARM_UP_FRAMES);
        CALLGRIND_START_INSTRUMENTATION;
        // Zeroed after instrumentation starts, so the dump holds only the measured frames.
        CALLGRIND_ZERO_STATS;
        h.run_frames(MEASURED_FRAMES);
        CALLGRIND_DUMP_STATS_AT(s.name.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
    }
    return 0;
}

int count_instructions(const std::string& self, const std::string& filter) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("frame_bench." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // self and filter are quoted for the shell; the child's output is discarded and its errors go
    // to the log.
    std::string command = "valgrind --tool=callgrind --instr-atstart=no --dump-instr=no --compress-strings=no "
                          "--callgrind-out-file=" + (dir / "dump").string() + " '" + self +
                          "' --instructions-driver '" + filter + "' >/dev/null 2>" + (dir / "log").string();
    std::printf("Counting instructions under callgrind (%d steady frames per set after %d to warm up)...\n",
                MEASURED_FRAMES, WARM_UP_FRAMES);
    // Flushed so the message appears before the long child run.
    std::fflush(stdout);
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "frame_bench: callgrind failed; its log is in %s\n", (dir / "log").c_str());
        // The directory is left in place so the log can be read.
        return 2;
    }
    // Removed so that read_dumps finds only dump files in the directory.
    std::filesystem::remove(dir / "log");
    std::map<std::string, double> per_frame;
    // e.g. a dump total of 108000000 over 720 frames gives 150000 instructions per frame.
    for (auto& [name, total] : read_dumps(dir)) per_frame[name] = total / MEASURED_FRAMES;
    std::filesystem::remove_all(dir);
    std::printf("%s", in_set_order(per_frame).c_str());
    std::printf("Targets:\n");
    bool met = true;
    // Only sets that were measured are judged; a missing set leaves met unchanged.
    if (per_frame.count("subsystem/engine"))
        met &= print_target("engine panel (subsystem/engine)", per_frame["subsystem/engine"], ENGINE_PANEL_INSTRUCTIONS_TARGET,
                            "instructions/frame");
    if (per_frame.count("panel/glass"))
        met &= print_target("glass cockpit panel (panel/glass)", per_frame["panel/glass"], GLASS_PANEL_INSTRUCTIONS_TARGET,
                            "instructions/frame");
    return met ? 0 : TARGET_NOT_MET;
}

}  // namespace bench
