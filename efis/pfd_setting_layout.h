// What the layouts of the two PFD setting panels share (face 193 by 404): the plate with the DH
// knob, the lit legends, the DH knob's three click boxes and the TEST button.
#pragma once

#include "elements.h"

namespace pfd_setting_layout {

using gauge::Place;

constexpr int32_t WIDTH = 193, HEIGHT = 404;

constexpr Place BACKGROUND = {1, 0, 0, WIDTH, HEIGHT};
constexpr Place LIT_LEGENDS = {2, 0, 0, WIDTH, HEIGHT};

// The DH knob, centred at (96, 100): turned down on its left side, up on its right side, reset by
// a push on its centre.
constexpr gauge::PixPoint DH_KNOB_CENTRE = {96, 100};
constexpr Place DH_UP = gauge::area(DH_KNOB_CENTRE.x + 12, DH_KNOB_CENTRE.y - 36, 28, 72);
constexpr Place DH_DOWN = gauge::area(DH_KNOB_CENTRE.x - 40, DH_KNOB_CENTRE.y - 36, 28, 72);
constexpr Place DH_RESET = gauge::area(DH_KNOB_CENTRE.x - 12, DH_KNOB_CENTRE.y - 24, 24, 48);

constexpr Place TEST_BUTTON = gauge::area(56, 300, 80, 48);

}  // namespace pfd_setting_layout
