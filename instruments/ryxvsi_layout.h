// Where everything of the vertical speed indicator lies (face 107 by 107, the dial centred) and the
// needle's calibration: 0 at nine o'clock, climb clockwise over the top and descent anticlockwise
// over the bottom to 6000 ft/min either way, each side closing on three o'clock. The scale is
// opened out near 0: from nine o'clock, 1000 ft/min lies 55 degrees round, 2000 at 88, 3000 at
// 112, 4000 at 132, 5000 at 150 and 6000 at 166 (the dial's figures in ryxvsi.art are drawn at the
// same angles).
#pragma once

#include "elements.h"

namespace ryxvsi_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr int32_t CENTRE_X = 53, CENTRE_Y = 53;

constexpr Place FACE = {1, 0, 0, 107, 107};
constexpr Place DIAL = {2, 0, 0, 107, 107};
// A needle picture pointing right from its pivot, which sits on the dial centre: drawn from
// NEEDLE_START, outside the legends about the centre, to its tip at the outer end of the marks,
// inside the ring of figures. The calibration points lie on a 42-pixel circle.
constexpr int32_t NEEDLE_START = 26, NEEDLE_TIP = 39;
constexpr Place NEEDLE = {3, CENTRE_X, CENTRE_Y, NEEDLE_TIP, 6, 0, 3};
constexpr Place FAIL_LEGEND = {4, 33, 28, 41, 12};

constexpr gauge::PixPoint tip(int32_t dx, int32_t dy) { return {CENTRE_X + dx, CENTRE_Y + dy}; }

// The thirteen marked points, in feet per minute, on the 42-pixel circle.
constexpr Scale<13> VERTICAL_SPEED_SCALE = {{
    mark(tip(41, 10), -6000),
    mark(tip(36, 21), -5000),
    mark(tip(28, 31), -4000),
    mark(tip(16, 39), -3000),
    mark(tip(-1, 42), -2000),
    mark(tip(-24, 34), -1000),
    mark(tip(-42, 0), 0),
    mark(tip(-24, -34), 1000),
    mark(tip(-1, -42), 2000),
    mark(tip(16, -39), 3000),
    mark(tip(28, -31), 4000),
    mark(tip(36, -21), 5000),
    mark(tip(41, -10), 6000),
}};

}  // namespace ryxvsi_layout
