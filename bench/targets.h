// The figures the panel is held to, and how one is printed beside its measure.
#pragma once

#include <string>

namespace bench {

constexpr double ALLOCATIONS_PER_FRAME_TARGET = 0;
constexpr double ENGINE_PANEL_INSTRUCTIONS_TARGET = 25000;
constexpr double GLASS_PANEL_INSTRUCTIONS_TARGET = 150000;
constexpr double GLASS_PANEL_NANOSECONDS_TARGET = 15000;

// "<what>: <measured> <unit> (target <= <limit>): met, by <margin>" or "not met, by <excess>";
// whether it was met.
bool print_target(const std::string& what, double measured, double limit, const std::string& unit);

}  // namespace bench
