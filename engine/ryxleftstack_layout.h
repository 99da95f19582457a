// Where everything of the left gauge stack lies (face 142 by 290: engine 1 oil pressure above N2)
// and the calibration tables of its needles.
#pragma once

#include "stack_layout.h"

namespace ryxleftstack_layout {

using namespace stack_layout;

constexpr Place FACE = {1, 0, 0, 142, 290};
constexpr Place LIT_OVERLAY = {2, 0, 0, 142, 290};
constexpr Place OIL_PRESSURE_ENG1_NEEDLE = needle_at(3, 71, 72);
constexpr Place N2_ENG1_NEEDLE = needle_at(4, 71, 218);
constexpr Place N2_ENG1_UNITS_POINTER = pointer_at(5, 90, 240);
constexpr Place N2_ENG1_COVER = cover_at(6, 71, 218);

constexpr Scale<3> OIL_PRESSURE_ENG1_SCALE = oil_pressure_scale(OIL_PRESSURE_ENG1_NEEDLE);
constexpr Scale<2> N2_ENG1_SCALE = n2_scale(N2_ENG1_NEEDLE);
constexpr Scale<2> N2_ENG1_UNITS_SCALE = n2_units_scale(N2_ENG1_UNITS_POINTER);

}  // namespace ryxleftstack_layout
