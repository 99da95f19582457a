// Where everything of the AIR CONDITIONING panel lies (face 370 by 146). Across the top the indicator
// strip (L VALVE, L PRESS, R PRESS, R VALVE) with the RADIO RACK switch beside it; below, from the
// left: L SUPPLY, the CKPT TEMP knob, the CABIN TEMP dial with its TEMP SEL knob, the CABIN TEMP
// knob and R SUPPLY.
#pragma once

#include "elements.h"

namespace ryxaircond_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr Place FACE = {1, 0, 0, 370, 146};
constexpr Place LIT_LEGENDS = {2, 0, 0, 370, 146};
constexpr Place STRIP = {3, 6, 12, 290, 50};
constexpr Place STRIP_LIT = {4, 6, 12, 290, 50};

// Knobs and needles turn about their place's x, y; each dial's marks lie on a circle about it.
constexpr Place TEMP_SEL_KNOB = {5, 230, 106, 18, 18, 9, 9};
constexpr Place CKPT_TEMP_KNOB = {6, 98, 102, 28, 28, 14, 14};
constexpr Place CABIN_TEMP_KNOB = {6, 280, 102, 28, 28, 14, 14};
constexpr Place LEFT_SUPPLY_SWITCH = {7, 10, 80, 22, 40};  // OFF, HP BLD OFF, AUTO
constexpr Place RIGHT_SUPPLY_SWITCH = {7, 338, 80, 22, 40};
constexpr Place CABIN_TEMP_NEEDLE = {10, 173, 100, 30, 6, 4, 3};
constexpr Place L_VALVE_NEEDLE = {11, 43, 50, 26, 6, 4, 3};
constexpr Place L_PRESS_NEEDLE = {11, 115, 50, 26, 6, 4, 3};
constexpr Place R_PRESS_NEEDLE = {11, 187, 50, 26, 6, 4, 3};
constexpr Place R_VALVE_NEEDLE = {11, 259, 50, 26, 6, 4, 3};
constexpr Place RADIO_RACK_SWITCH = {12, 312, 22, 20, 34};  // VENTURI, FAN

// TEMP SEL: CABIN SPLY at ten to, CABIN at ten past.
constexpr Scale<2> TEMP_SEL_SCALE = {{mark({223, 99}, 0), mark({237, 99}, 1)}};
// Selector knobs from COLD (65) at eight o'clock clockwise to HOT (85) at four o'clock.
constexpr Scale<2> CKPT_TEMP_SCALE = {{mark({88, 108}, 65), mark({108, 108}, 85)}};
constexpr Scale<2> CABIN_TEMP_KNOB_SCALE = {{mark({270, 108}, 65), mark({290, 108}, 85)}};
// The CABIN TEMP dial sweeps 240 degrees, 30 at eight o'clock to 150 at four; the dead sector
// below holds the needle's rest position.
constexpr Scale<2> CABIN_TEMP_SCALE = {{mark({152, 112}, 30), mark({194, 112}, 150)}};
// The strip's dials sweep 120 degrees, ten o'clock to two o'clock.
constexpr Scale<2> L_VALVE_SCALE = {{mark({26, 40}, 65), mark({60, 40}, 85)}};
constexpr Scale<2> R_VALVE_SCALE = {{mark({242, 40}, 65), mark({276, 40}, 85)}};
constexpr Scale<2> L_PRESS_SCALE = {{mark({98, 40}, 0), mark({132, 40}, 32)}};
constexpr Scale<2> R_PRESS_SCALE = {{mark({170, 40}, 0), mark({204, 40}, 32)}};

// Click boxes.
constexpr Place LEFT_SUPPLY_LOWER = gauge::area(8, 100, 26, 22);
constexpr Place LEFT_SUPPLY_UPPER = gauge::area(8, 78, 26, 22);
constexpr Place RIGHT_SUPPLY_LOWER = gauge::area(336, 100, 26, 22);
constexpr Place RIGHT_SUPPLY_UPPER = gauge::area(336, 78, 26, 22);
constexpr Place CKPT_TEMP_LEFT = gauge::area(80, 84, 18, 36);
constexpr Place CKPT_TEMP_RIGHT = gauge::area(98, 84, 18, 36);
constexpr Place CABIN_TEMP_LEFT = gauge::area(262, 84, 18, 36);
constexpr Place CABIN_TEMP_RIGHT = gauge::area(280, 84, 18, 36);
constexpr Place TEMP_SEL_BOX = gauge::area(219, 95, 22, 22);
constexpr Place RADIO_RACK_BOX = gauge::area(310, 20, 24, 38);

}  // namespace ryxaircond_layout
