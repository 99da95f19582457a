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

// ---- The places of both variants ----------------------------------------------------------------

constexpr Place FACE = {1, 0, 0, FACE_WIDTH, FACE_HEIGHT};
constexpr Place LIT_OVERLAY = {2, 0, 0, FACE_WIDTH, FACE_HEIGHT};

// ---- Windows ----------------------------------------------------------------------------------
constexpr Place IAS_WINDOW = window_at(150, 92);
constexpr Place MACH_WINDOW = over(IAS_WINDOW);
constexpr Place HEADING_WINDOW = window_at(388, 72);
// The vertical-speed windows: a signed speed fills its box ("-9900", five segment digits of 20
// pixels); the level window, 15 pixels right of the other two, shows "0000". A text is centred in
// its box, so the four digits of a signed speed stand half a sign right of their box's centre: the
// level window's box is as much wider than 15 pixels on the right, which puts its "0000" under the
// digits of "+8888" in the lamp test. The frame on the face (467 to 577) holds the texts of all three.
constexpr int32_t SEGMENT_DIGIT_WIDTH = 20;
constexpr int32_t LEVEL_WINDOW_SHIFT = 15;
constexpr Place CLIMB_WINDOW = window_at(469, 102);
constexpr Place DESCENT_WINDOW = over(CLIMB_WINDOW);
constexpr Place LEVEL_WINDOW = window_at(CLIMB_WINDOW.x + LEVEL_WINDOW_SHIFT,
                                         CLIMB_WINDOW.width + SEGMENT_DIGIT_WIDTH - 2 * LEVEL_WINDOW_SHIFT);
constexpr Place ALTITUDE_WINDOW = window_at(716, 120);
constexpr Place LOW_ALTITUDE_WINDOW = over(ALTITUDE_WINDOW);
constexpr Place LOCALIZER_TAP = area(0, 158, 30, 10);
constexpr Place GLIDESLOPE_TAP = area(30, 158, 30, 10);

// ---- Switches, light and knobs ----------------------------------------------------------------
constexpr Place FD_SWITCH = switch_at(3, 20);
constexpr Place AUTOTHROTTLE_SWITCH = switch_at(5, 256);
constexpr Place AUTOPILOT_SWITCH = switch_at(7, 664);
constexpr Place TURB_LIGHT = {9, 586, 130, 58, 20};
constexpr Place HEADING_KNOB = knob_at(11, 424, 104);
constexpr Place SPEED_KNOB = knob_at(12, 196, 104);
constexpr Scale<2> HEADING_KNOB_SCALE = knob_scale(HEADING_KNOB);
constexpr Scale<2> SPEED_KNOB_SCALE = knob_scale(SPEED_KNOB);

// ---- Click boxes ------------------------------------------------------------------------------
constexpr Place GA_BUTTON = button_at(10, 3, 56);
constexpr Place SPD_SEL_BUTTON = button_at(74, 1, 66);
constexpr Place MACH_SEL_BUTTON = button_at(74, 2, 66);
constexpr Place EPR_LIM_BUTTON = button_at(74, 3, 66);
constexpr Place SPEED_KNOB_LEFT = knob_left(196, 104);
constexpr Place SPEED_MODE_CHANGEOVER = knob_middle(196, 104);
constexpr Place SPEED_KNOB_RIGHT = knob_right(196, 104);
constexpr Place VOR_LOC_BUTTON = button_at(304, 1);
constexpr Place ILS_BUTTON = button_at(304, 2);
constexpr Place AUTO_LAND_BUTTON = button_at(304, 3);
constexpr Place HEADING_KNOB_LEFT = knob_left(424, 104);
constexpr Place HEADING_KNOB_PUSH = knob_middle(424, 104);
constexpr Place HEADING_KNOB_RIGHT = knob_right(424, 104);
constexpr Place PITCH_WHEEL_UPPER = area(500, 66, 32, 38);
constexpr Place PITCH_WHEEL_LOWER = area(500, 104, 32, 38);
constexpr Place VERT_SPD_BUTTON = button_at(580, 1);
constexpr Place ALT_HOLD_BUTTON = button_at(580, 2);
constexpr Place TURB_BUTTON = button_at(580, 3);
constexpr Place ALT_KNOB_UPPER_LEFT = area(746, 72, 30, 18);
constexpr Place ALT_KNOB_UPPER_RIGHT = area(776, 72, 30, 18);
constexpr Place ALT_KNOB_LEFT = area(746, 90, 24, 44);
constexpr Place ALT_KNOB_PUSH = area(770, 96, 12, 32);
constexpr Place ALT_KNOB_RIGHT = area(782, 90, 24, 44);

}  // namespace glareright_layout
