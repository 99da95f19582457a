// Instructions per frame, counted by valgrind's callgrind in steady state: the bench binary runs
// itself under callgrind, with the instrumentation on only while the measured frames run, and
// reads back the count callgrind dumps for each loaded set.
#pragma once

#include <string>

namespace bench {

// count_instructions' status when a target was not met.
constexpr int TARGET_NOT_MET = 1;

// The sets `filter` names (all of them for ""), one callgrind run for them all; 0, TARGET_NOT_MET,
// or another status when callgrind failed.
int count_instructions(const std::string& self, const std::string& filter);

// Under callgrind: each set warmed up, then its measured frames, dumped under the set's name.
int run_instruction_driver(const std::string& filter);

}  // namespace bench
