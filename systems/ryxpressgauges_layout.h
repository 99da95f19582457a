// Where everything of the pressurisation strip lies (face 160 by 255): CABIN CLIMB at the top, the
// dual CAB ALT / DIFF PRS indicator under it, then the AIR COND SHUTOFF and RAM AIR levers with the
// TEST button and the DIM knob between them.
#pragma once

#include "elements.h"

namespace ryxpressgauges_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr Place FACE = {1, 0, 0, 160, 255};
constexpr Place LIT_LEGENDS = {2, 0, 0, 160, 255};
constexpr Place DUAL_FACE = {4, 38, 90, 84, 84};
constexpr Place DUAL_LIT = {5, 38, 90, 84, 84};
// Needles turn about their dial's centre (the place's x, y).
constexpr Place CABIN_ALT_NEEDLE = {7, 80, 132, 40, 6, 4, 3};
constexpr Place DIFF_PRESS_NEEDLE = {8, 80, 132, 28, 6, 4, 3};
constexpr Place CLIMB_NEEDLE = {9, 80, 46, 36, 6, 4, 3};
constexpr Place RAM_AIR_SWITCH = {10, 112, 188, 24, 28};
constexpr Place SHUTOFF_SWITCH = {10, 24, 188, 24, 28};
constexpr Place TEST_BUTTON = {12, 62, 186, 36, 20};
constexpr Place DIM_KNOB = {14, 70, 226, 20, 20};
constexpr Place HUB_CAP = {16, 74, 126, 12, 12};

// Marks at 36 pixels (altitude), 24 (pressure) and 32 (climb) from the centres, clockwise. Cabin
// climb: 0 at nine o'clock, 500 ft/min 50 degrees either side of it, 1500 a further 100 degrees.
// Cabin altitude: 0 at twelve, 10000 ft at six, the rest compressed into the left half; the
// pressure pointer's 8 psi at eight o'clock.
constexpr Scale<5> CABIN_ALT_SCALE = {{mark({80, 96}, 0), mark({80, 168}, 10000), mark({49, 150}, 15000),
                                       mark({49, 114}, 25000), mark({62, 101}, 30000)}};
constexpr Scale<2> DIFF_PRESS_SCALE = {{mark({80, 108}, 0), mark({59, 144}, 8000)}};
constexpr Scale<5> CLIMB_SCALE = {{mark({108, 62}, -1500), mark({59, 71}, -500), mark({48, 46}, 0),
                                   mark({59, 21}, 500), mark({108, 30}, 1500)}};

// Click boxes.
constexpr Place TEST_BOX = gauge::area(62, 186, 36, 20);
constexpr Place DIM_BOX = gauge::area(70, 226, 20, 20);
constexpr Place RAM_AIR_BOX = gauge::area(112, 188, 24, 28);
constexpr Place SHUTOFF_BOX = gauge::area(24, 188, 24, 28);

}  // namespace ryxpressgauges_layout
