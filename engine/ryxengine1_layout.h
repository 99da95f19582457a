// Where everything of the primary engine display lies. Engine 1 is the left column, engine 2
// the right one; the EPR LIMIT and CMD windows sit between them at the top, the EPR SET knobs and
// the two fuel buttons along the bottom.
#pragma once

#include "elements.h"

namespace ryxengine1_layout {

constexpr gauge::Place FACE = {1, 0, 0, 292, 564};
constexpr gauge::Place LIT_LEGENDS = {2, 0, 0, 292, 564};

// ---- Dials: centres, needle tips and drum windows ----------------------------------------------

struct Dial {
    int32_t x, y;
};
constexpr Dial EPR_DIAL_1 = {70, 98}, EPR_DIAL_2 = {222, 98};
constexpr Dial N1_DIAL_1 = {70, 208}, N1_DIAL_2 = {222, 208};
constexpr Dial EGT_DIAL_1 = {70, 318}, EGT_DIAL_2 = {222, 318};
constexpr Dial N2_DIAL_1 = {70, 428}, N2_DIAL_2 = {222, 428};

// Needle tips lie on a circle of 36 pixels about the dial centre.
constexpr int32_t TIP_RADIUS = 36;
constexpr int32_t TIP_DIAGONAL = 25;
constexpr gauge::PixPoint nine_oclock(Dial d) { return {d.x - TIP_RADIUS, d.y}; }
constexpr gauge::PixPoint twelve_oclock(Dial d) { return {d.x, d.y - TIP_RADIUS}; }
constexpr gauge::PixPoint three_oclock(Dial d) { return {d.x + TIP_RADIUS, d.y}; }
constexpr gauge::PixPoint lower_left(Dial d) { return {d.x - TIP_DIAGONAL, d.y + TIP_DIAGONAL}; }
constexpr gauge::PixPoint lower_right(Dial d) { return {d.x + TIP_DIAGONAL, d.y + TIP_DIAGONAL}; }

// A needle picture 40 x 6 drawn pointing right from its pivot, which sits on the dial centre.
constexpr gauge::Place needle_on(int32_t bitmap, Dial d) { return {bitmap, d.x, d.y, 40, 6, 4, 3}; }

// Three drum windows below the dial centre, 8 x 14 each a pixel apart: slot 0 left (hundreds, or the
// EPR integer digit), 1 middle, 2 right (units, or EPR hundredths). Their frame on the face (from
// 14 left of the centre to 14 right) stays clear of the scale's end figures, 30 pixels out.
constexpr gauge::Place drum_on(int32_t bitmap, Dial d, int32_t slot) { return {bitmap, d.x - 13 + 9 * slot, d.y + 8, 8, 14}; }

// ---- Elements, in the order of the chain -------------------------------------------------------

constexpr gauge::Place EPR_HUNDREDTHS_DRUM_1 = drum_on(3, EPR_DIAL_1, 2);
constexpr gauge::Place EPR_HUNDREDTHS_DRUM_2 = drum_on(4, EPR_DIAL_2, 2);
constexpr gauge::Place N1_HUNDREDS_DRUM_1 = drum_on(5, N1_DIAL_1, 0);
constexpr gauge::Place N1_TENS_DRUM_1 = drum_on(6, N1_DIAL_1, 1);
constexpr gauge::Place N1_UNITS_DRUM_1 = drum_on(7, N1_DIAL_1, 2);
constexpr gauge::Place N1_HUNDREDS_DRUM_2 = drum_on(8, N1_DIAL_2, 0);
constexpr gauge::Place N1_TENS_DRUM_2 = drum_on(9, N1_DIAL_2, 1);
constexpr gauge::Place N1_UNITS_DRUM_2 = drum_on(10, N1_DIAL_2, 2);
constexpr gauge::Place EGT_UNITS_DRUM_1 = drum_on(11, EGT_DIAL_1, 2);
constexpr gauge::Place EGT_UNITS_DRUM_2 = drum_on(12, EGT_DIAL_2, 2);
constexpr gauge::Place N2_UNITS_DRUM_1 = drum_on(13, N2_DIAL_1, 2);
constexpr gauge::Place N2_UNITS_DRUM_2 = drum_on(14, N2_DIAL_2, 2);

constexpr gauge::Place FUEL_WINDOW_1 = gauge::area(40, 476, 60, 20);
constexpr gauge::Place FUEL_WINDOW_2 = gauge::area(192, 476, 60, 20);

constexpr gauge::Place EPR_NEEDLE_1 = needle_on(15, EPR_DIAL_1);
constexpr gauge::Place EPR_NEEDLE_2 = needle_on(16, EPR_DIAL_2);
constexpr gauge::Place N1_NEEDLE_1 = needle_on(17, N1_DIAL_1);
constexpr gauge::Place N1_NEEDLE_2 = needle_on(18, N1_DIAL_2);
constexpr gauge::Place EGT_NEEDLE_1 = needle_on(19, EGT_DIAL_1);
constexpr gauge::Place EGT_NEEDLE_2 = needle_on(20, EGT_DIAL_2);
constexpr gauge::Place N2_NEEDLE_1 = needle_on(21, N2_DIAL_1);
constexpr gauge::Place N2_NEEDLE_2 = needle_on(22, N2_DIAL_2);

// Two pictures each, the dim one first; REVERSE THRUST above REVERSE UNLOCK.
constexpr gauge::Place REVERSE_UNLOCK_LIGHT_1 = {23, 38, 27, 64, 22};
constexpr gauge::Place REVERSE_THRUST_LIGHT_1 = {25, 38, 3, 64, 22};
constexpr gauge::Place REVERSE_UNLOCK_LIGHT_2 = {27, 190, 27, 64, 22};
constexpr gauge::Place REVERSE_THRUST_LIGHT_2 = {29, 190, 3, 64, 22};

// The EPR bugs: a marker at the rim, on a picture pointing right from the dial centre.
constexpr gauge::Place EPR_BUG_1 = {31, EPR_DIAL_1.x, EPR_DIAL_1.y, 46, 10, 0, 5};
constexpr gauge::Place EPR_BUG_2 = {32, EPR_DIAL_2.x, EPR_DIAL_2.y, 46, 10, 0, 5};

constexpr gauge::Place EPR_LIMIT_WINDOW = gauge::area(122, 52, 48, 18);

constexpr gauge::Place N2_TENS_DRUM_1 = drum_on(33, N2_DIAL_1, 1);
constexpr gauge::Place N2_HUNDREDS_DRUM_1 = drum_on(34, N2_DIAL_1, 0);
constexpr gauge::Place N2_TENS_DRUM_2 = drum_on(35, N2_DIAL_2, 1);
constexpr gauge::Place N2_HUNDREDS_DRUM_2 = drum_on(36, N2_DIAL_2, 0);
constexpr gauge::Place EGT_TENS_DRUM_1 = drum_on(37, EGT_DIAL_1, 1);
constexpr gauge::Place EGT_HUNDREDS_DRUM_1 = drum_on(38, EGT_DIAL_1, 0);
constexpr gauge::Place EGT_TENS_DRUM_2 = drum_on(39, EGT_DIAL_2, 1);
constexpr gauge::Place EGT_HUNDREDS_DRUM_2 = drum_on(40, EGT_DIAL_2, 0);
constexpr gauge::Place EPR_TENTHS_DRUM_1 = drum_on(41, EPR_DIAL_1, 1);
constexpr gauge::Place EPR_INTEGER_DRUM_1 = drum_on(42, EPR_DIAL_1, 0);
constexpr gauge::Place EPR_TENTHS_DRUM_2 = drum_on(43, EPR_DIAL_2, 1);
constexpr gauge::Place EPR_INTEGER_DRUM_2 = drum_on(44, EPR_DIAL_2, 0);

constexpr gauge::Place EPR_LIMIT_DASHES = {45, 122, 52, 48, 18};
constexpr gauge::Place CMD_WINDOW_1 = gauge::area(122, 76, 48, 18);
constexpr gauge::Place CMD_WINDOW_2 = gauge::area(122, 100, 48, 18);

constexpr gauge::Place TEST_PICTURE = {46, 0, 0, 292, 564};

constexpr gauge::Place SWEEP_NEEDLE_EPR_1 = needle_on(47, EPR_DIAL_1);
constexpr gauge::Place SWEEP_NEEDLE_EPR_2 = needle_on(48, EPR_DIAL_2);
constexpr gauge::Place SWEEP_NEEDLE_N1_1 = needle_on(49, N1_DIAL_1);
constexpr gauge::Place SWEEP_NEEDLE_N1_2 = needle_on(50, N1_DIAL_2);
constexpr gauge::Place SWEEP_NEEDLE_EGT_1 = needle_on(51, EGT_DIAL_1);
constexpr gauge::Place SWEEP_NEEDLE_EGT_2 = needle_on(52, EGT_DIAL_2);
constexpr gauge::Place SWEEP_NEEDLE_N2_1 = needle_on(53, N2_DIAL_1);
constexpr gauge::Place SWEEP_NEEDLE_N2_2 = needle_on(54, N2_DIAL_2);

// The EPR SET knobs: a knob picture 40 x 40 turning about its centre; its marks a quarter turn apart.
constexpr Dial EPR_SET_KNOB_LEFT = {40, 528}, EPR_SET_KNOB_RIGHT = {252, 528};
constexpr int32_t KNOB_MARK_RADIUS = 14;
constexpr gauge::PixPoint knob_mark_zero(Dial d) { return {d.x, d.y - KNOB_MARK_RADIUS}; }
constexpr gauge::PixPoint knob_mark_quarter(Dial d) { return {d.x + KNOB_MARK_RADIUS, d.y}; }
constexpr gauge::Place EPR_SET_KNOB_PICTURE_LEFT = {55, EPR_SET_KNOB_LEFT.x, EPR_SET_KNOB_LEFT.y, 40, 40, 20, 20};
constexpr gauge::Place EPR_SET_KNOB_PICTURE_RIGHT = {56, EPR_SET_KNOB_RIGHT.x, EPR_SET_KNOB_RIGHT.y, 40, 40, 20, 20};

// ---- Click boxes, in the order of the click map --------------------------------------------------
// Each knob has three disjoint boxes: left half (down), centre (push), right half (up).

constexpr gauge::Place PPH_PUSH_LB_BUTTON = gauge::area(100, 514, 44, 28);
constexpr gauge::Place LEFT_KNOB_RIGHT_HALF = gauge::area(46, 508, 14, 40);
constexpr gauge::Place LEFT_KNOB_LEFT_HALF = gauge::area(20, 508, 14, 40);
constexpr gauge::Place FUEL_USED_RESET_BUTTON = gauge::area(148, 514, 44, 28);
constexpr gauge::Place LEFT_KNOB_CENTRE = gauge::area(34, 508, 12, 40);
constexpr gauge::Place RIGHT_KNOB_CENTRE = gauge::area(246, 508, 12, 40);
constexpr gauge::Place RIGHT_KNOB_RIGHT_HALF = gauge::area(258, 508, 14, 40);
constexpr gauge::Place RIGHT_KNOB_LEFT_HALF = gauge::area(232, 508, 14, 40);

}  // namespace ryxengine1_layout
