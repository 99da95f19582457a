// Scenario files: a small text format that drives the stand-in host (see the README).
#pragma once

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

// Runs one scenario with a fresh host. Throws ScenarioError for a line it cannot carry out (an
// unknown command, a bad argument, a module that fails to load); a failed expect is counted and
// reported on `out`, and the run goes on. A drawing fault (a character the font lacks, a text past its
// box, bytes that are not UTF-8) is kept in the result, not in the trace, which the Windows form,
// drawing no picture, must print alike.
// `draw` writes its pictures into picture_dir; `panel` reads its file relative to source_name's folder.
ScenarioResult run_scenario(std::istream& in, std::ostream& out, const std::string& source_name,
                            const std::string& module_dir, const std::string& picture_dir = "pictures");

}  // namespace host
