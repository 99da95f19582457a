// Scenario files: a small text format that drives the stand-in host (see the README).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScenarioResult {
    int expectations = 0;
    int failures = 0;
    std::vector<std::string> drawing_faults;  // what the pictures drawn showed wrong, each fault once
};

// The longest scenario file the host reads, some eighty times the longest of the project's own: a
// longer one is no scenario written by hand, and would take minutes to run.
constexpr uint64_t MAX_SCENARIO_BYTES = 4 * 1024 * 1024;
// The longest list of accepted drawing faults, some thousands of lines.
constexpr uint64_t MAX_ACCEPTED_FAULTS_BYTES = 1024 * 1024;

// Runs one scenario with a fresh host. Throws ScenarioError for a line it cannot carry out (an
// unknown command, a bad argument, a module that fails to load); a failed expect is counted and
// reported on `out`, and the run goes on. A drawing fault (a character the font lacks, a text past its
// box, bytes that are not UTF-8) is kept in the result, not in the trace, which the Windows form,
// drawing no picture, must print alike.
// `draw` writes its pictures into picture_dir; `panel` reads its file relative to source_name's folder.
ScenarioResult run_scenario(std::istream& in, std::ostream& out, const std::string& source_name,
                            const std::string& module_dir, const std::string& picture_dir = "pictures");

// The drawing faults a run lets through, read from a file whose lines each name one as a fault is
// printed, `<gauge> <element> "<text>"`, then `//` and the reason; blank lines and lines starting
// with `//` say nothing. Each entry is that name, which a fault's message must start with, then ": ".
// Throws ScenarioError naming the file and line for a line of any other form (a byte-order mark
// first, no reason, a word missing or more, an element number below 1), and for a file that is not
// a regular file or is longer than MAX_ACCEPTED_FAULTS_BYTES.
std::vector<std::string> read_accepted_faults(const std::string& path);
// Whether one of the names read is the fault's (`DrawingFault::message`): its gauge, element and
// text exactly.
bool accepted_fault(const std::vector<std::string>& accepted, const std::string& fault);

}  // namespace host
