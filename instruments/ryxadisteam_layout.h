// Where everything of the attitude director indicator lies (354 by 352): the sphere's round window
// in the middle with the bank scale over it, the fast/slow scale in a slot on its left and the
// glideslope scale in a slot on its right, the bezel's chin below with the TEST button and the
// inclinometer. The flags swing or slide out of view behind the mask (ATT, FD) or the bezel (SPEED,
// GS, RUNWAY); the parked pointers hide behind the bezel above their slots.
#pragma once

#include "elements.h"

namespace ryxadisteam_layout {

using gauge::mark;
using gauge::Place;

constexpr int32_t WIDTH = 354, HEIGHT = 352;

// The sphere's centre, the pivot of the bank pointer and the command bars, and the aircraft symbol.
constexpr gauge::PixPoint CENTRE = {177, 158};
constexpr int32_t WINDOW_RADIUS = 100;

constexpr Place FACE = {1, 0, 0, WIDTH, HEIGHT};

// The bit taps are never drawn.
constexpr Place LOCALIZER_TAP = gauge::area(0, 0, 1, 1);
constexpr Place GLIDESLOPE_TAP = gauge::area(1, 0, 1, 1);

// The sphere: 4 px per degree of pitch over +-90 degrees and the window's radius beyond, as wide
// as the window at any bank. The command bars move by the same 4 px per degree of pitch error, so
// that the bars out of view at -33 lie beyond the window.
constexpr double PIXELS_PER_DEGREE = 4;
constexpr int32_t SPHERE_WIDTH = 216, SPHERE_HEIGHT = 928;
constexpr Place SPHERE = {2, CENTRE.x, CENTRE.y, SPHERE_WIDTH, SPHERE_HEIGHT, SPHERE_WIDTH / 2, SPHERE_HEIGHT / 2};
constexpr Place COMMAND_BARS = {4, CENTRE.x, CENTRE.y, 176, 40, 88, 4};

// The bank pointer turns with the sphere: 0 at twelve o'clock, clockwise, one turn.
constexpr Place BANK_POINTER = {3, CENTRE.x, CENTRE.y, WINDOW_RADIUS, 14, 0, 7};
constexpr gauge::Scale<5> BANK_SCALE = {{
    mark({CENTRE.x, CENTRE.y - WINDOW_RADIUS}, 0),
    mark({CENTRE.x + WINDOW_RADIUS, CENTRE.y}, 90),
    mark({CENTRE.x, CENTRE.y + WINDOW_RADIUS}, 180),
    mark({CENTRE.x - WINDOW_RADIUS, CENTRE.y}, 270),
    mark({CENTRE.x, CENTRE.y - WINDOW_RADIUS}, 360),
}};

// A flag is a plate on an arm that swings a quarter turn about its pivot over its 18 positions:
// level (three o'clock) in view, pointing down or up out of view. A plate drawn right of its
// pivot swings down; one drawn left of its pivot (pivot at the picture's right end) swings up.
constexpr int32_t FLAG_HEIGHT = 16, FLAG_ARM = 40;
constexpr Place flag_right_of(int32_t bitmap, int32_t pivot_x, int32_t pivot_y, int32_t length) {
    return {bitmap, pivot_x, pivot_y, length, FLAG_HEIGHT, 0, FLAG_HEIGHT / 2};
}
constexpr Place flag_left_of(int32_t bitmap, int32_t pivot_x, int32_t pivot_y, int32_t length) {
    return {bitmap, pivot_x, pivot_y, length, FLAG_HEIGHT, length, FLAG_HEIGHT / 2};
}
// The table from the position in view, level, to the position out of view a quarter turn clockwise.
constexpr gauge::Scale<2> flag_scale(const Place& flag, double in_view, double out_of_view) {
    return {{mark({flag.x + FLAG_ARM, flag.y}, in_view), mark({flag.x, flag.y + FLAG_ARM}, out_of_view)}};
}
// ATT in view at 0, FD in view at 18: both in the window, out of view behind the mask.
constexpr Place ATT_FLAG = flag_right_of(5, CENTRE.x - 115, CENTRE.y + 30, 62);
constexpr gauge::Scale<2> ATT_FLAG_SCALE = flag_scale(ATT_FLAG, 0, 18);
constexpr Place FD_FLAG = flag_left_of(6, CENTRE.x + 115, CENTRE.y - 30, 62);
constexpr gauge::Scale<2> FD_FLAG_SCALE = flag_scale(FD_FLAG, 18, 0);

// The rising runway: 0.45 px per localizer unit sideways, 0.35 px per foot of radio height
// downward, touching the aircraft symbol at 0 ft and below the window from 240 ft; its stem
// reaches below the window at any height.
constexpr double RUNWAY_PIXELS_PER_UNIT = 0.45, RUNWAY_PIXELS_PER_FOOT = 0.35;
constexpr Place RISING_RUNWAY = {7, CENTRE.x - 30, CENTRE.y + 18, 60, 110};

constexpr Place MASK = {8, 0, 0, WIDTH, HEIGHT};
constexpr Place LIT_FACE = {9, 0, 0, WIDTH, HEIGHT};

// The bezel's opening: the middle of the face, and two slots for the scales, 62 px above and
// below the centre line.
constexpr int32_t OPENING_LEFT = 22, OPENING_RIGHT = 332, OPENING_TOP = 30, OPENING_BOTTOM = 282;
constexpr int32_t SLOT_WIDTH = 36, SLOT_HALF_HEIGHT = 62;

// Fast/slow: 5 px per knot over +-10 kt, fast upward; parked at 15 kt it lies behind the bezel.
constexpr double FAST_SLOW_PIXELS_PER_KNOT = -5;
constexpr Place FAST_SLOW_POINTER = {10, OPENING_LEFT + 2, CENTRE.y - 5, 18, 10};
constexpr Place SPEED_FLAG = flag_right_of(11, 12, CENTRE.y + 24, 46);
constexpr gauge::Scale<2> SPEED_FLAG_SCALE = flag_scale(SPEED_FLAG, 0, 18);

// The RUNWAY flag slides 3 px per position from the window's bottom down behind the chin.
constexpr double RUNWAY_FLAG_PIXELS_PER_STEP = 3;
constexpr Place RUNWAY_FLAG = {12, CENTRE.x - 22, OPENING_BOTTOM - 54, 44, 14};

// Glideslope: 0.45 px per unit, +-57 px at full scale; parked at -160 it lies behind the bezel.
constexpr double GLIDESLOPE_PIXELS_PER_UNIT = 0.45;
constexpr Place GLIDESLOPE_POINTER = {13, OPENING_RIGHT - 26, CENTRE.y - 5, 20, 10};
constexpr Place GS_FLAG = flag_left_of(14, WIDTH - 12, CENTRE.y + 24, 46);
constexpr gauge::Scale<2> GS_FLAG_SCALE = flag_scale(GS_FLAG, 18, 0);

constexpr Place BEZEL = {15, 0, 0, WIDTH, HEIGHT};
constexpr Place DH_LAMP = {16, OPENING_RIGHT - 30, 4, 44, 22};

// The inclinometer in the chin: 0.4 px per unit of the ball's -127..127.
constexpr double BALL_PIXELS_PER_UNIT = 0.4;
constexpr Place INCLINOMETER_GLASS = {19, CENTRE.x - 60, 296, 120, 22};
constexpr Place INCLINOMETER_BALL = {18, CENTRE.x - 9, 298, 18, 18};

constexpr Place TEST_BUTTON = gauge::area(26, 294, 52, 44);

}  // namespace ryxadisteam_layout
