// What the layouts of the two EFIS control panels share (face 374 by 268): the plate, the face
// with the knobs' skirts and the button frames, the lit legends, the MODE knob and the ADF button
// with its lamp. Each knob picture turns about its centre; its calibration points lie on a circle
// about that centre, one per detent.
#pragma once

#include "elements.h"

namespace efis_control_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr int32_t WIDTH = 374, HEIGHT = 268;
constexpr int32_t KNOB_SIZE = 56;

constexpr Place BACKGROUND = {1, 0, 0, WIDTH, HEIGHT};
constexpr Place FACE = {2, 0, 0, WIDTH, HEIGHT};  // two pictures: 2 and 3
constexpr Place LIT_LEGENDS = {4, 0, 0, WIDTH, HEIGHT};

constexpr Place knob_at(int32_t bitmap, gauge::PixPoint centre) {
    return {bitmap, centre.x, centre.y, KNOB_SIZE, KNOB_SIZE, KNOB_SIZE / 2, KNOB_SIZE / 2};
}
constexpr gauge::PixPoint from_centre(const Place& knob, int32_t dx, int32_t dy) { return {knob.x + dx, knob.y + dy}; }
// A knob is clicked on its left half to turn it down, on its right half to turn it up.
constexpr int32_t CLICK_REACH = 36;
constexpr Place left_half(gauge::PixPoint centre) {
    return gauge::area(centre.x - CLICK_REACH, centre.y - CLICK_REACH, CLICK_REACH, 2 * CLICK_REACH);
}
constexpr Place right_half(gauge::PixPoint centre) {
    return gauge::area(centre.x, centre.y - CLICK_REACH, CLICK_REACH, 2 * CLICK_REACH);
}

// The MODE knob: ROSE, ARC and MAP at 45 degrees left of twelve o'clock, twelve o'clock and 45
// degrees right, on a 40-pixel circle.
constexpr gauge::PixPoint MODE_KNOB_CENTRE = {100, 112};
constexpr Place MODE_KNOB = knob_at(5, MODE_KNOB_CENTRE);
constexpr Scale<3> MODE_KNOB_SCALE = {{mark(from_centre(MODE_KNOB, -28, -28), 0),
                                       mark(from_centre(MODE_KNOB, 0, -40), 1),
                                       mark(from_centre(MODE_KNOB, 28, -28), 2)}};
constexpr Place MODE_DOWN = left_half(MODE_KNOB_CENTRE);
constexpr Place MODE_UP = right_half(MODE_KNOB_CENTRE);

// The ADF push button; its lamp is the bar across the top of the button.
constexpr Place ADF_BUTTON = gauge::area(232, 190, 84, 44);
constexpr Place ADF_LAMP = {6, 244, 196, 60, 12};

}  // namespace efis_control_layout
