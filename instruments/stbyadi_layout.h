// Where everything of the standby attitude indicator lies: the sphere behind a round window in
// the upper middle of the face, the bank scale on the bezel around it, the OFF flag swinging in
// from its pivot at the lower left and the cage knob at the lower right.
#pragma once

#include "elements.h"

namespace stbyadi_layout {

using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr int32_t FACE_WIDTH = 210, FACE_HEIGHT = 206;
constexpr int32_t CENTRE_X = 105, CENTRE_Y = 96;
constexpr int32_t WINDOW_RADIUS = 78;

constexpr Place FACE = {1, 0, 0, FACE_WIDTH, FACE_HEIGHT};

// The sphere turns about the window centre; two pixels to the degree of pitch, the horizon in the
// middle of a picture tall enough for 90 degrees either way.
constexpr double SPHERE_PIXELS_PER_DEGREE = 2.0;
constexpr int32_t SPHERE_WIDTH = 200, SPHERE_HEIGHT = 520;
constexpr Place SPHERE = {2, CENTRE_X, CENTRE_Y, SPHERE_WIDTH, SPHERE_HEIGHT, SPHERE_WIDTH / 2, SPHERE_HEIGHT / 2};

// The bank pointer's tip runs just inside the window; its scale is on the bezel.
constexpr int32_t BANK_TIP_RADIUS = 74;
constexpr Place BANK_POINTER = {3, CENTRE_X, CENTRE_Y, 76, 12, 0, 6};
constexpr Scale<3> BANK_SCALE = {{mark({CENTRE_X - BANK_TIP_RADIUS, CENTRE_Y}, -90),
                                  mark({CENTRE_X, CENTRE_Y - BANK_TIP_RADIUS}, 0),
                                  mark({CENTRE_X + BANK_TIP_RADIUS, CENTRE_Y}, 90)}};

constexpr Place BEZEL = {4, 0, 0, FACE_WIDTH, FACE_HEIGHT};

// Three pixels per knob click, upward for a positive offset.
constexpr double SYMBOL_PIXELS_PER_CLICK = 3.0;
constexpr Place AIRCRAFT_SYMBOL = {5, 45, 89, 120, 16};

// The flag turns about its pivot under the pivot cover: pointing down out of sight at 0, into the
// window at 20 (it swings counter-clockwise, so the table runs from 20 down to 0).
constexpr int32_t FLAG_PIVOT_X = 22, FLAG_PIVOT_Y = 186;
constexpr Place OFF_FLAG = {6, FLAG_PIVOT_X, FLAG_PIVOT_Y, 80, 14, 0, 7};
constexpr Scale<2> OFF_FLAG_SCALE = {{mark({FLAG_PIVOT_X + 50, FLAG_PIVOT_Y - 50}, 20),
                                      mark({FLAG_PIVOT_X, FLAG_PIVOT_Y + 70}, 0)}};

// The cage knob and its index, which turns a tenth of a turn per click; the caged form is the
// knob pulled out.
constexpr int32_t KNOB_X = 160, KNOB_Y = 160, KNOB_SIZE = 40;
constexpr int32_t KNOB_CENTRE_X = KNOB_X + KNOB_SIZE / 2, KNOB_CENTRE_Y = KNOB_Y + KNOB_SIZE / 2;
constexpr Place CAGE_KNOB = {7, KNOB_X, KNOB_Y, KNOB_SIZE, KNOB_SIZE};  // two pictures: uncaged, caged
constexpr Place KNOB_INDEX_CAGED = {9, KNOB_CENTRE_X, KNOB_CENTRE_Y, 16, 6, 0, 3};
constexpr Place KNOB_INDEX_UNCAGED = {10, KNOB_CENTRE_X, KNOB_CENTRE_Y, 14, 4, 0, 2};
constexpr int32_t KNOB_INDEX_RADIUS = 12;
constexpr Scale<4> KNOB_INDEX_SCALE = {{mark({KNOB_CENTRE_X, KNOB_CENTRE_Y - KNOB_INDEX_RADIUS}, 0),
                                        mark({KNOB_CENTRE_X + KNOB_INDEX_RADIUS, KNOB_CENTRE_Y}, 2.5),
                                        mark({KNOB_CENTRE_X, KNOB_CENTRE_Y + KNOB_INDEX_RADIUS}, 5),
                                        mark({KNOB_CENTRE_X - KNOB_INDEX_RADIUS, KNOB_CENTRE_Y}, 7.5)}};

constexpr Place LOWER_BEZEL = {11, 50, 150, 110, 26};
constexpr Place FLAG_PIVOT_COVER = {12, FLAG_PIVOT_X - 14, FLAG_PIVOT_Y - 14, 28, 28};

// The knob's three click areas side by side: left turns it down, centre cages, right turns it up.
constexpr int32_t KNOB_SIDE = 13;
constexpr Place KNOB_LEFT = gauge::area(KNOB_X, KNOB_Y, KNOB_SIDE, KNOB_SIZE);
constexpr Place KNOB_CENTRE = gauge::area(KNOB_X + KNOB_SIDE, KNOB_Y, KNOB_SIZE - 2 * KNOB_SIDE, KNOB_SIZE);
constexpr Place KNOB_RIGHT = gauge::area(KNOB_X + KNOB_SIZE - KNOB_SIDE, KNOB_Y, KNOB_SIDE, KNOB_SIZE);

}  // namespace stbyadi_layout
