// Where everything of the radio magnetic indicator lies (face 127 by 153): the two DME windows at
// the top, the compass card in the middle behind a bezel ring (the mask) that also hides the three
// flags when they swing out of view, and the two VOR/ADF knobs in the lower corners, left for
// pointer 1, right for pointer 2.
#pragma once

#include "elements.h"

namespace ryxrmiglass_layout {

using gauge::mark;
using gauge::PixPoint;
using gauge::Place;
using gauge::Scale;

constexpr int32_t CENTRE_X = 63, CENTRE_Y = 84;
constexpr int32_t CARD_RADIUS = 42;  // the card's edge and the pointers' tips; the ring begins at 43

constexpr Place FACE = {1, 0, 0, 127, 153};
// The card is drawn north up about its centre, which sits on the dial centre.
constexpr Place CARD = {2, CENTRE_X, CENTRE_Y, 86, 86, 43, 43};
// The station-code taps are never shown; each has a box of its own only so that it can be named.
constexpr Place NAV1_LOCALIZER_TAP = gauge::area(0, 0, 20, 8);
constexpr Place NAV2_LOCALIZER_TAP = gauge::area(0, 8, 20, 8);
// Pointers drawn pointing right through their pivot, head to the card's edge, tail behind.
constexpr Place POINTER_2 = {3, CENTRE_X, CENTRE_Y, 84, 10, 42, 5};
constexpr Place POINTER_1 = {4, CENTRE_X, CENTRE_Y, 84, 8, 42, 4};
// Flags pivot under the ring: the HDG flag upper left and pointer 1's lower left, both reaching
// right into the card; pointer 2's lower right, reaching left (its pivot at its right end).
constexpr Place HDG_FLAG = {5, 22, 60, 22, 8, 0, 4};
constexpr Place POINTER_1_FLAG = {6, 22, 108, 22, 8, 0, 4};
constexpr Place POINTER_2_FLAG = {7, 104, 108, 22, 8, 22, 4};
constexpr Place NAV1_DME_TAP = gauge::area(0, 16, 20, 8);
constexpr Place NAV2_DME_TAP = gauge::area(0, 24, 20, 8);
constexpr Place MASK = {8, 0, 0, 127, 153};
constexpr Place LIT_LEGENDS = {9, 0, 0, 127, 153};
constexpr Place RIGHT_KNOB = {10, 102, 129, 22, 22};  // VOR, ADF: 10, 11
constexpr Place LEFT_KNOB = {12, 3, 129, 22, 22};     // VOR, ADF: 12, 13
constexpr Place DME1_DASHES = {14, 6, 4, 50, 14};
constexpr Place DME1_DISTANCE = gauge::area(6, 4, 50, 14);
constexpr Place DME2_DASHES = {15, 71, 4, 50, 14};
constexpr Place DME2_DISTANCE = gauge::area(71, 4, 50, 14);

// The knobs are clicked on their pictures.
constexpr Place LEFT_KNOB_BOX = LEFT_KNOB;
constexpr Place RIGHT_KNOB_BOX = RIGHT_KNOB;

constexpr PixPoint on_card(int32_t dx, int32_t dy) { return {CENTRE_X + dx, CENTRE_Y + dy}; }
constexpr PixPoint TOP = on_card(0, -CARD_RADIUS), RIGHT = on_card(CARD_RADIUS, 0),
                   BOTTOM = on_card(0, CARD_RADIUS), LEFT = on_card(-CARD_RADIUS, 0);

// The card turns by minus the heading, so its table runs down from 360 (north up: the picture as
// drawn, pointing right) a quarter turn clockwise at a time.
constexpr Scale<5> CARD_SCALE = {{mark(RIGHT, 360), mark(BOTTOM, 270), mark(LEFT, 180), mark(TOP, 90), mark(RIGHT, 0)}};
// A relative bearing from the nose, one turn clockwise from twelve o'clock.
constexpr Scale<5> BEARING_SCALE = {{mark(TOP, 0), mark(RIGHT, 90), mark(BOTTOM, 180), mark(LEFT, 270), mark(TOP, 360)}};

// Each flag swings 60 degrees from its warning position (0) into the ring (18).
constexpr PixPoint from(const Place& p, int32_t dx, int32_t dy) { return {p.x + dx, p.y + dy}; }
constexpr Scale<2> HDG_FLAG_SCALE = {{mark(from(HDG_FLAG, 10, -17), 18), mark(from(HDG_FLAG, 20, 0), 0)}};
constexpr Scale<2> POINTER_1_FLAG_SCALE = {{mark(from(POINTER_1_FLAG, 20, 0), 0), mark(from(POINTER_1_FLAG, 10, 17), 18)}};
constexpr Scale<2> POINTER_2_FLAG_SCALE = {{mark(from(POINTER_2_FLAG, 10, -17), 18), mark(from(POINTER_2_FLAG, 20, 0), 0)}};

}  // namespace ryxrmiglass_layout
