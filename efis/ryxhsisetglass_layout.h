// Where everything of the glass cockpit's EFIS control panel lies (374 by 268): MODE knob on the
// left, RANGE knob on the right, NAV AID and ADF buttons below them.
#pragma once

#include "efis_control_layout.h"

namespace ryxhsisetglass_layout {

using namespace efis_control_layout;

// The RANGE knob: six detents 30 degrees apart, from 75 degrees left of twelve o'clock to 75 right.
constexpr gauge::PixPoint RANGE_KNOB_CENTRE = {274, 112};
constexpr Place RANGE_KNOB = knob_at(7, RANGE_KNOB_CENTRE);
constexpr Scale<6> RANGE_KNOB_SCALE = {{mark(from_centre(RANGE_KNOB, -39, -10), 1),
                                        mark(from_centre(RANGE_KNOB, -28, -28), 2),
                                        mark(from_centre(RANGE_KNOB, -10, -39), 3),
                                        mark(from_centre(RANGE_KNOB, 10, -39), 4),
                                        mark(from_centre(RANGE_KNOB, 28, -28), 5),
                                        mark(from_centre(RANGE_KNOB, 39, -10), 6)}};
constexpr Place RANGE_DOWN = left_half(RANGE_KNOB_CENTRE);
constexpr Place RANGE_UP = right_half(RANGE_KNOB_CENTRE);

constexpr Place NAV_AID_BUTTON = gauge::area(58, 190, 84, 44);
constexpr Place NAV_AID_LAMP = {8, 70, 196, 60, 12};

}  // namespace ryxhsisetglass_layout
