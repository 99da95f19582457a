/*
 * Prints one target row, met when measured is at most the limit, with margin and percentage; e.g.
 * 120000 against 150000 is MET by 30000 (20%).
 */
#include "targets.h"

#include <cstdio>

namespace bench {

bool print_target(const std::string& what, double measured, double limit, const std::string& unit) {
    bool met = measured <= limit;
    double margin = met ? limit - measured : measured - limit;
    std::printf("  %-44s %12.6g %-18s target <= %-10.0f %s by %.6g", what.c_str(), measured, unit.c_str(), limit,
                met ? "MET," : "NOT MET,", margin);
    // No percentage for a zero limit, which would divide by zero.
    if (limit > 0) std::printf(" (%.0f%%)", 100.0 * margin / limit);
    std::printf("\n");
    return met;
}

}  // namespace bench
