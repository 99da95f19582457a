// Where everything of the HSI setting panel lies (242 by 126): the MODE knob on the left, the NAV
// AID switch with its lamp in the middle, the RANGE knob on the right; below them the ADF button,
// the MODE readout and the MAG/TRUE button, each a small window with its figure.
#pragma once

#include "elements.h"

namespace ryxhsiset_layout {

using gauge::Place;

constexpr Place BACKGROUND = {1, 0, 0, 242, 126};

constexpr int32_t KNOB_SIZE = 40;
constexpr gauge::PixPoint MODE_KNOB_CENTRE = {40, 36};
constexpr gauge::PixPoint RANGE_KNOB_CENTRE = {202, 36};
constexpr Place knob_at(int32_t bitmap, gauge::PixPoint centre) {
    return {bitmap, centre.x - KNOB_SIZE / 2, centre.y - KNOB_SIZE / 2, KNOB_SIZE, KNOB_SIZE};
}

constexpr Place MODE_KNOB = knob_at(2, MODE_KNOB_CENTRE);     // ROSE, ARC, MAP and a spare: 2 to 5
constexpr Place NAV_AID_LAMP = {6, 101, 12, 40, 10};          // off, on
constexpr Place RANGE_KNOB = knob_at(8, RANGE_KNOB_CENTRE);   // six steps: 8 to 13

// The windows; the two buttons are clicked on their windows.
constexpr Place ADF_READOUT = gauge::area(14, 88, 60, 24);
constexpr Place MODE_READOUT = gauge::area(91, 88, 60, 24);
constexpr Place MAG_TRUE_READOUT = gauge::area(168, 88, 60, 24);

constexpr Place MODE_DOWN = gauge::area(MODE_KNOB_CENTRE.x - 26, MODE_KNOB_CENTRE.y - 26, 26, 52);
constexpr Place MODE_UP = gauge::area(MODE_KNOB_CENTRE.x, MODE_KNOB_CENTRE.y - 26, 26, 52);
constexpr Place RANGE_DOWN = gauge::area(RANGE_KNOB_CENTRE.x - 26, RANGE_KNOB_CENTRE.y - 26, 26, 52);
constexpr Place RANGE_UP = gauge::area(RANGE_KNOB_CENTRE.x, RANGE_KNOB_CENTRE.y - 26, 26, 52);
constexpr Place NAV_AID_SWITCH = gauge::area(101, 26, 40, 30);
constexpr Place ADF_BUTTON = ADF_READOUT;
constexpr Place MAG_TRUE_BUTTON = MAG_TRUE_READOUT;

}  // namespace ryxhsiset_layout
