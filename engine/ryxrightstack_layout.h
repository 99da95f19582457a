// Where everything of the right gauge stack lies (face 284 by 290: engine 2 oil pressure and N2
// on the left; the flap dial and the dual fuel temperature dial on the right) and the pixel
// points of each needle's calibration table. The table values are the dials' scale marks.
#pragma once

#include "stack_layout.h"

namespace ryxrightstack_layout {

using namespace stack_layout;

constexpr Place FACE = {1, 0, 0, 284, 290};
constexpr Place LIT_OVERLAY = {2, 0, 0, 284, 290};
constexpr Place OIL_PRESSURE_ENG2_NEEDLE = needle_at(3, 71, 72);
constexpr Place N2_ENG2_NEEDLE = needle_at(4, 71, 218);
constexpr Place N2_ENG2_UNITS_POINTER = pointer_at(5, 90, 240);
constexpr Place N2_ENG2_COVER = cover_at(6, 71, 218);
constexpr Place FLAP_RIGHT_NEEDLE = needle_at(7, 213, 72);
constexpr Place FLAP_LEFT_NEEDLE = needle_at(8, 213, 72);
constexpr Place FUEL_TEMPERATURE_LEFT_NEEDLE = needle_at(9, 213, 218);
constexpr Place FUEL_TEMPERATURE_RIGHT_NEEDLE = needle_at(10, 213, 218);
constexpr Place FUEL_TEMPERATURE_COVER = cover_at(11, 213, 218);

constexpr Scale<3> OIL_PRESSURE_ENG2_SCALE = oil_pressure_scale(OIL_PRESSURE_ENG2_NEEDLE);
constexpr Scale<2> N2_ENG2_SCALE = n2_scale(N2_ENG2_NEEDLE);
constexpr Scale<2> N2_ENG2_UNITS_SCALE = n2_units_scale(N2_ENG2_UNITS_POINTER);
constexpr Scale<2> FLAP_RIGHT_SCALE = flap_scale(FLAP_RIGHT_NEEDLE);
constexpr Scale<2> FLAP_LEFT_SCALE = flap_scale(FLAP_LEFT_NEEDLE);
constexpr Scale<2> FUEL_TEMPERATURE_LEFT_SCALE = fuel_temperature_lower_scale(FUEL_TEMPERATURE_LEFT_NEEDLE);
constexpr Scale<2> FUEL_TEMPERATURE_RIGHT_SCALE = fuel_temperature_upper_scale(FUEL_TEMPERATURE_RIGHT_NEEDLE);

}  // namespace ryxrightstack_layout
