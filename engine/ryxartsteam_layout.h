// Where everything of the analog cockpit's ART and assumed-temperature panel lies (face 224 by 106).
#pragma once

#include "elements.h"

namespace ryxartsteam_layout {
constexpr gauge::Place FACE = {1, 0, 0, 224, 106};
constexpr gauge::Place LIT_LEGENDS = {2, 0, 0, 224, 106};
constexpr gauge::Place ART_LEVER = {3, 44, 30, 28, 46};     // OFF, AUTO
constexpr gauge::Place SWITCH_GUARD = {5, 34, 26, 48, 56};  // closed, open
constexpr gauge::Place TENS_DRUM = {7, 142, 42, 16, 24};
constexpr gauge::Place UNITS_DRUM = {8, 160, 42, 16, 24};

// Click boxes (no bitmap of their own); the guard's hinge strip lies above the lever.
constexpr gauge::Place GUARD_HINGE = gauge::area(34, 10, 48, 16);
constexpr gauge::Place SWITCH_LOWER = gauge::area(44, 54, 28, 24);
constexpr gauge::Place SWITCH_UPPER = gauge::area(44, 30, 28, 24);
constexpr gauge::Place TEMPERATURE_LOWER = gauge::area(136, 68, 46, 22);
constexpr gauge::Place TEMPERATURE_UPPER = gauge::area(136, 18, 46, 22);
}  // namespace ryxartsteam_layout
