// Where everything of the engine oil panel and of the two small gauge stacks lies: the places of
// the variant being built (STACK_RIGHTSTEAM, STACK_RIGHTSTACK or STACK_LEFTSTACK) and the pixel
// points of each needle's calibration table. The table values are the dials' scale marks.
#pragma once

#include "elements.h"

namespace ryxstack_layout {

using gauge::NeedleCalibration;
using gauge::Place;

// Needles turn about the dial centre (the place's x, y); a needle picture points from its pivot
// to its right edge, as long as the dial's radius to the calibration points (44 pixels). The N2
// units pointer is a short pointer on a small dial inside the N2 dial (radius 12).
constexpr int32_t NEEDLE_WIDTH = 48, NEEDLE_HEIGHT = 8, NEEDLE_PIVOT_X = 4, NEEDLE_PIVOT_Y = 4;
constexpr int32_t POINTER_WIDTH = 15, POINTER_HEIGHT = 6, POINTER_PIVOT_X = 3, POINTER_PIVOT_Y = 3;
constexpr int32_t COVER_SIZE = 16;

constexpr Place needle_at(int32_t bitmap, int32_t x, int32_t y) {
    return {bitmap, x, y, NEEDLE_WIDTH, NEEDLE_HEIGHT, NEEDLE_PIVOT_X, NEEDLE_PIVOT_Y};
}
constexpr Place pointer_at(int32_t bitmap, int32_t x, int32_t y) {
    return {bitmap, x, y, POINTER_WIDTH, POINTER_HEIGHT, POINTER_PIVOT_X, POINTER_PIVOT_Y};
}
constexpr Place cover_at(int32_t bitmap, int32_t x, int32_t y) {
    return {bitmap, x - COVER_SIZE / 2, y - COVER_SIZE / 2, COVER_SIZE, COVER_SIZE};
}

#if defined(STACK_RIGHTSTEAM)
// The oil panel, face 284 by 436: engine 1 on the left, engine 2 on the right; pressure,
// temperature and quantity from the top.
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

// Pressure marked 0 to 100 psi with a caution band from 35 to 40; temperature 20 to 170 degrees;
// quantity 0 to 16 quarts.
constexpr NeedleCalibration OIL_PRESSURE_ENG1_SCALE[] = {{40, 103, 0, 0}, {40, 41, 35, 0}, {71, 116, 150, 0}};
constexpr NeedleCalibration OIL_PRESSURE_ENG2_SCALE[] = {{182, 103, 0, 0}, {182, 41, 35, 0}, {213, 116, 150, 0}};
constexpr NeedleCalibration OIL_TEMPERATURE_ENG1_SCALE[] = {{40, 249, 20, 0}, {102, 187, 120, 0}};
constexpr NeedleCalibration OIL_TEMPERATURE_ENG2_SCALE[] = {{182, 249, 20, 0}, {244, 187, 120, 0}};
constexpr NeedleCalibration OIL_QUANTITY_ENG1_SCALE[] = {{40, 395, 0, 0}, {102, 395, 16, 0}};
constexpr NeedleCalibration OIL_QUANTITY_ENG2_SCALE[] = {{182, 395, 0, 0}, {244, 395, 16, 0}};

#elif defined(STACK_RIGHTSTACK)
// The right stack, face 284 by 290: engine 2 oil pressure and N2 on the left; the flap dial and
// the dual fuel temperature dial on the right.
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

// N2 from 0 at twelve o'clock clockwise to 100 at nine; the units pointer half a turn per 5
// percent. Flaps from UP (0) to 40 degrees. Fuel temperature -40 to 80 degrees: the right needle
// on the upper half, clockwise; the left needle on the lower half, turning the other way, so its
// table runs from 80 down to -40 (a needle turns clockwise from each entry to the next).
constexpr NeedleCalibration OIL_PRESSURE_ENG2_SCALE[] = {{40, 103, 0, 0}, {40, 41, 35, 0}, {71, 116, 150, 0}};
constexpr NeedleCalibration N2_ENG2_SCALE[] = {{71, 174, 0, 0}, {27, 218, 100, 0}};
constexpr NeedleCalibration N2_ENG2_UNITS_SCALE[] = {{90, 228, 0, 0}, {90, 252, 5, 0}};
constexpr NeedleCalibration FLAP_RIGHT_SCALE[] = {{175, 94, 0, 0}, {251, 94, 40, 0}};
constexpr NeedleCalibration FLAP_LEFT_SCALE[] = {{175, 94, 0, 0}, {251, 94, 40, 0}};
constexpr NeedleCalibration FUEL_TEMPERATURE_LEFT_SCALE[] = {{251, 240, 80, 0}, {175, 240, -40, 0}};
constexpr NeedleCalibration FUEL_TEMPERATURE_RIGHT_SCALE[] = {{175, 196, -40, 0}, {251, 196, 80, 0}};

#elif defined(STACK_LEFTSTACK)
// The left stack, face 142 by 290: engine 1 oil pressure above N2.
constexpr Place FACE = {1, 0, 0, 142, 290};
constexpr Place LIT_OVERLAY = {2, 0, 0, 142, 290};
constexpr Place OIL_PRESSURE_ENG1_NEEDLE = needle_at(3, 71, 72);
constexpr Place N2_ENG1_NEEDLE = needle_at(4, 71, 218);
constexpr Place N2_ENG1_UNITS_POINTER = pointer_at(5, 90, 240);
constexpr Place N2_ENG1_COVER = cover_at(6, 71, 218);

constexpr NeedleCalibration OIL_PRESSURE_ENG1_SCALE[] = {{40, 103, 0, 0}, {40, 41, 35, 0}, {71, 116, 150, 0}};
constexpr NeedleCalibration N2_ENG1_SCALE[] = {{71, 174, 0, 0}, {27, 218, 100, 0}};
constexpr NeedleCalibration N2_ENG1_UNITS_SCALE[] = {{90, 228, 0, 0}, {90, 252, 5, 0}};
#endif

}  // namespace ryxstack_layout
