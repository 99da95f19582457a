// Where everything of the engine oil panel lies (face 284 by 436: engine 1 on the left, engine 2
// on the right; pressure, temperature and quantity from the top) and the pixel points of each
// needle's calibration table. The table values are the dials' scale marks.
#pragma once

#include "stack_layout.h"

namespace ryxrightsteam_layout {

using namespace stack_layout;

constexpr Place FACE = {1, 0, 0, 284, 436};
constexpr Place LIT_OVERLAY = {2, 0, 0, 284, 436};
constexpr Place OIL_PRESSURE_ENG1_NEEDLE = needle_at(3, 71, 72);
constexpr Place OIL_PRESSURE_ENG1_COVER = cover_at(4, 71, 72);
constexpr Place OIL_PRESSURE_ENG2_NEEDLE = needle_at(5, 213, 72);
constexpr Place OIL_PRESSURE_ENG2_COVER = cover_at(6, 213, 72);
constexpr Place OIL_TEMPERATURE_ENG1_NEEDLE = needle_at(7, 71, 218);
constexpr Place OIL_TEMPERATURE_ENG2_NEEDLE = needle_at(8, 213, 218);
constexpr Place OIL_QUANTITY_ENG1_NEEDLE = needle_at(9, 71, 364);
constexpr Place OIL_QUANTITY_ENG2_NEEDLE = needle_at(10, 213, 364);

constexpr Scale<3> OIL_PRESSURE_ENG1_SCALE = oil_pressure_scale(OIL_PRESSURE_ENG1_NEEDLE);
constexpr Scale<3> OIL_PRESSURE_ENG2_SCALE = oil_pressure_scale(OIL_PRESSURE_ENG2_NEEDLE);
constexpr Scale<2> OIL_TEMPERATURE_ENG1_SCALE = oil_temperature_scale(OIL_TEMPERATURE_ENG1_NEEDLE);
constexpr Scale<2> OIL_TEMPERATURE_ENG2_SCALE = oil_temperature_scale(OIL_TEMPERATURE_ENG2_NEEDLE);
constexpr Scale<2> OIL_QUANTITY_ENG1_SCALE = oil_quantity_scale(OIL_QUANTITY_ENG1_NEEDLE);
constexpr Scale<2> OIL_QUANTITY_ENG2_SCALE = oil_quantity_scale(OIL_QUANTITY_ENG2_NEEDLE);

}  // namespace ryxrightsteam_layout
