// Where everything of the pitch-trim panel lies (face 176 by 429): the long trim scale with the
// take-off band on the left, the trim wheel in its slot on the right, the LONG TRIM window below.
#pragma once

#include "elements.h"

namespace ryxthrottle_layout {

using gauge::Place;

constexpr Place FACE = {1, 0, 0, 176, 429};

// The scale is painted from 2 at the top to 12 at the bottom, 25 pixels a unit.
constexpr int32_t SCALE_TOP_Y = 80, PIXELS_PER_TRIM_UNIT = 25;
constexpr int32_t scale_y(int32_t trim_units) { return SCALE_TOP_Y + (trim_units - 2) * PIXELS_PER_TRIM_UNIT; }
// The take-off band covers 3 to 7 units: the take-off card's stabiliser trim for a centre of gravity
// from about 10 to 27 per cent.
constexpr Place TAKEOFF_MARKER = {2, 64, scale_y(3), 12, scale_y(7) - scale_y(3)};

// The wheel's ribs, 27 pixels apart, are drawn on a picture 14 pixels shorter than the slot; a
// wheel offset of 1 holds it 13.5 pixels down (its resting place), 0 half a rib higher.
constexpr double WHEEL_PIXELS_PER_OFFSET = 13.5;
constexpr Place WHEEL_SLOT = gauge::area(100, 52, 60, 300);
constexpr Place TRIM_WHEEL = {3, WHEEL_SLOT.x + 2, WHEEL_SLOT.y, WHEEL_SLOT.width - 4, WHEEL_SLOT.height - 14};

// The upper half of the wheel trims nose down, the lower half nose up.
constexpr Place WHEEL_UPPER = gauge::area(WHEEL_SLOT.x, WHEEL_SLOT.y, WHEEL_SLOT.width, WHEEL_SLOT.height / 2);
constexpr Place WHEEL_LOWER = gauge::area(WHEEL_SLOT.x, WHEEL_SLOT.y + WHEEL_SLOT.height / 2, WHEEL_SLOT.width,
                                          WHEEL_SLOT.height / 2);

constexpr Place LONG_TRIM_READOUT = gauge::area(38, 384, 100, 30);

}  // namespace ryxthrottle_layout
