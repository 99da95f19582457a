// What the layouts of the two right glareshield panels share: the strip of 852 by 168 pixels with
// its button rows, window line, switch levers and knobs, from left to right FD and GA; SPD SEL,
// MACH SEL and EPR LIM; the speed window and SPD knob; AUTO THROT; the navigation buttons; the
// heading window and HDG knob; the vertical-speed windows and pitch wheel; the vertical-mode buttons
// and the TURB light; AP CTR; the altitude window and ALT knob.
#pragma once

#include "elements.h"

namespace glareright_layout {

using gauge::area;
using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr int32_t FACE_WIDTH = 852, FACE_HEIGHT = 168;

// Four rows of buttons; the glass panel's FMS NAV and VNAV take the top row.
constexpr int32_t BUTTON_ROWS[] = {12, 50, 88, 126};
constexpr int32_t BUTTON_WIDTH = 70, BUTTON_HEIGHT = 28;
constexpr Place button_at(int32_t x, int32_t row, int32_t width = BUTTON_WIDTH) {
    return area(x, BUTTON_ROWS[row], width, BUTTON_HEIGHT);
}

constexpr int32_t WINDOW_Y = 22, WINDOW_HEIGHT = 30;
constexpr Place window_at(int32_t x, int32_t width) { return area(x, WINDOW_Y, width, WINDOW_HEIGHT); }
// A window drawn where another one is: one pixel wider on each side, so that its text is centred on
// the same point and the two can still be told apart by their places.
constexpr Place over(const Place& window) { return area(window.x - 1, window.y, window.width + 2, window.height); }

// A two-picture lever switch, also its own click box.
constexpr Place switch_at(int32_t bitmap, int32_t x) { return {bitmap, x, 24, 36, 56}; }

// A knob picture turning about its centre (the place's x, y), 45 degrees a click: 0 straight up,
// 4 straight down.
constexpr int32_t KNOB_SIZE = 48, KNOB_TIP = 20;
constexpr Place knob_at(int32_t bitmap, int32_t x, int32_t y) {
    return {bitmap, x, y, KNOB_SIZE, KNOB_SIZE, KNOB_SIZE / 2, KNOB_SIZE / 2};
}
constexpr Scale<2> knob_scale(const Place& knob) {
    return {{mark({knob.x, knob.y - KNOB_TIP}, 0), mark({knob.x, knob.y + KNOB_TIP}, 4)}};
}

// The knobs' click areas about their centres.
constexpr Place knob_left(int32_t x, int32_t y) { return area(x - 24, y - 24, 16, 48); }
constexpr Place knob_middle(int32_t x, int32_t y) { return area(x - 8, y - 16, 16, 32); }
constexpr Place knob_right(int32_t x, int32_t y) { return area(x + 8, y - 24, 16, 48); }

}  // namespace glareright_layout
