// What the layouts of the engine oil panel and the two small gauge stacks share: the needle,
// pointer and cover pictures and where they go about a dial's centre.
#pragma once

#include "elements.h"

namespace stack_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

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

// The calibration tables about a needle's pivot, the dial centre; their values are the marks of the
// dials' faces.
constexpr gauge::PixPoint from_pivot(const Place& needle, int32_t dx, int32_t dy) {
    return {needle.x + dx, needle.y + dy};
}
constexpr int32_t DIAGONAL = 31;  // a tip on the 44-pixel circle at 45 degrees
// Oil pressure, marked 0 to 100 psi with a caution band from 35 to 40.
constexpr Scale<3> oil_pressure_scale(const Place& needle) {
    return {{mark(from_pivot(needle, -DIAGONAL, DIAGONAL), 0), mark(from_pivot(needle, -DIAGONAL, -DIAGONAL), 35),
             mark(from_pivot(needle, 0, 44), 150)}};
}
// Oil temperature, 20 to 170 degrees.
constexpr Scale<2> oil_temperature_scale(const Place& needle) {
    return {{mark(from_pivot(needle, -DIAGONAL, DIAGONAL), 20), mark(from_pivot(needle, DIAGONAL, -DIAGONAL), 120)}};
}
// Oil quantity, 0 to 16 quarts.
constexpr Scale<2> oil_quantity_scale(const Place& needle) {
    return {{mark(from_pivot(needle, -DIAGONAL, DIAGONAL), 0), mark(from_pivot(needle, DIAGONAL, DIAGONAL), 16)}};
}
// N2 from 0 at twelve o'clock clockwise to 100 at nine; the units pointer half a turn per 5 percent.
constexpr Scale<2> n2_scale(const Place& needle) {
    return {{mark(from_pivot(needle, 0, -44), 0), mark(from_pivot(needle, -44, 0), 100)}};
}
constexpr Scale<2> n2_units_scale(const Place& pointer) {
    return {{mark(from_pivot(pointer, 0, -12), 0), mark(from_pivot(pointer, 0, 12), 5)}};
}
// Flaps from UP (0) to 40 degrees, on the lower half of the dial.
constexpr Scale<2> flap_scale(const Place& needle) {
    return {{mark(from_pivot(needle, -38, 22), 0), mark(from_pivot(needle, 38, 22), 40)}};
}
// Fuel temperature -40 to 80 degrees: the right needle on the upper half, clockwise; the left
// needle on the lower half, turning the other way, so its table runs from 80 down to -40 (a needle
// turns clockwise from each entry to the next).
constexpr Scale<2> fuel_temperature_upper_scale(const Place& needle) {
    return {{mark(from_pivot(needle, -38, -22), -40), mark(from_pivot(needle, 38, -22), 80)}};
}
constexpr Scale<2> fuel_temperature_lower_scale(const Place& needle) {
    return {{mark(from_pivot(needle, 38, 22), 80), mark(from_pivot(needle, -38, 22), -40)}};
}

}  // namespace stack_layout
