// Where everything of the standby altimeter lies: the dial in the upper part of the face with the
// counter (ten-thousands and thousands drums and the fixed three zeros) above its centre, the
// millibar and inches-of-mercury windows across it, STBY ALT below them, the barometric knob at the
// lower right and the airspeed strip along the bottom. The pointer runs over the outer part of the
// dial only, from POINTER_START out over the figures to the long marks, and the counter, the windows and
// the legend lie within that circle, so that it crosses none of them at any altitude.
#pragma once

#include "elements.h"

namespace stbyalt_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr int32_t FACE_WIDTH = 210, FACE_HEIGHT = 204;
constexpr int32_t DIAL_X = 100, DIAL_Y = 84, DIAL_RADIUS = 72;

constexpr Place FACE = {1, 0, 0, FACE_WIDTH, FACE_HEIGHT};
constexpr Place LIT_FACE = {2, 0, 0, FACE_WIDTH, FACE_HEIGHT};

// The strip: 2 pixels per knot behind a window 170 pixels wide; the knot the strip is moved to
// stands under the index in the middle of the window.
constexpr int32_t STRIP_WINDOW_X = 20, STRIP_WINDOW_Y = 172, STRIP_WINDOW_WIDTH = 170, STRIP_WINDOW_HEIGHT = 22;
constexpr double STRIP_PIXELS_PER_KNOT = 2.0;
constexpr double STRIP_LOWEST_KNOTS = 52.5, STRIP_HIGHEST_KNOTS = 350;
constexpr int32_t STRIP_WIDTH = STRIP_WINDOW_WIDTH + 350 * 2;
constexpr Place AIRSPEED_STRIP = {3, STRIP_WINDOW_X, STRIP_WINDOW_Y, STRIP_WIDTH, STRIP_WINDOW_HEIGHT};

constexpr Place MILLIBAR_WINDOW = gauge::area(60, 78, 32, 14);
constexpr Place INHG_WINDOW = gauge::area(108, 78, 32, 14);

// The counter window (74 to 126) lies above the centre: the two drums, then the fixed "000" on the
// face from COUNTER_ZEROS_X.
constexpr int32_t DRUM_WIDTH = 12, DRUM_HEIGHT = 18, COUNTER_Y = 52;
constexpr Place TEN_THOUSANDS_DRUM = {5, DIAL_X - 24, COUNTER_Y, DRUM_WIDTH, DRUM_HEIGHT};
constexpr Place THOUSANDS_DRUM = {4, TEN_THOUSANDS_DRUM.x + DRUM_WIDTH + 1, COUNTER_Y, DRUM_WIDTH, DRUM_HEIGHT};
constexpr int32_t COUNTER_ZEROS_X = THOUSANDS_DRUM.x + DRUM_WIDTH + 2;

// The pointer: 0 and 999 ft both at twelve o'clock, one turn between them; drawn from POINTER_START
// to the inner end of the long marks (62 pixels out), short of the marks it points at: a tip over a
// lit mark would read no brighter than the mark.
constexpr int32_t POINTER_TIP_RADIUS = 64;
constexpr int32_t POINTER_START = 47, POINTER_TIP = 70;
constexpr Place ALTITUDE_POINTER = {6, DIAL_X, DIAL_Y, POINTER_TIP, 8, 0, 4};
constexpr Scale<2> ALTITUDE_SCALE = {{mark({DIAL_X, DIAL_Y - POINTER_TIP_RADIUS}, 0),
                                      mark({DIAL_X, DIAL_Y - POINTER_TIP_RADIUS}, 999)}};

// The knob index turns a tenth of a turn per click.
constexpr int32_t KNOB_X = 186, KNOB_Y = 146, KNOB_INDEX_RADIUS = 11;
constexpr Place BARO_KNOB_INDEX = {7, KNOB_X, KNOB_Y, 14, 4, 0, 2};
constexpr Scale<4> KNOB_INDEX_SCALE = {{mark({KNOB_X, KNOB_Y - KNOB_INDEX_RADIUS}, 0),
                                        mark({KNOB_X + KNOB_INDEX_RADIUS, KNOB_Y}, 2.5),
                                        mark({KNOB_X, KNOB_Y + KNOB_INDEX_RADIUS}, 5),
                                        mark({KNOB_X - KNOB_INDEX_RADIUS, KNOB_Y}, 7.5)}};

constexpr Place BARO_KNOB_LEFT = gauge::area(KNOB_X - 16, KNOB_Y - 16, 16, 32);
constexpr Place BARO_KNOB_RIGHT = gauge::area(KNOB_X, KNOB_Y - 16, 16, 32);

}  // namespace stbyalt_layout
