// Where everything of the flight-mode annunciator lies (face 209 by 81): the disconnect lights,
// RESET and the lamp-test flags on top, the four legend columns (thrust, armed, roll, pitch) below.
#pragma once

#include "elements.h"

namespace ryxapstatus_layout {
constexpr gauge::Place FACE = {1, 0, 0, 209, 81};

// The two station-code taps print into hidden strings of their own.
constexpr gauge::Place LOC_TAP = gauge::area(0, 0, 20, 10);
constexpr gauge::Place GS_TAP = gauge::area(0, 10, 20, 10);

// Upper part.
constexpr gauge::Place THROTTLE_LIGHT = {2, 66, 2, 46, 13};
constexpr gauge::Place AP_LIGHT = {3, 116, 2, 26, 13};
constexpr gauge::Place TEST_FLAGS = {4, 2, 19, 180, 13};

// Legend columns, each a cell of 50 by 42; the thrust legends take the upper half of theirs,
// the speed drums the lower half.
constexpr int32_t ROW_Y = 37;
constexpr int32_t THRUST_X = 2, ARMED_X = 54, ROLL_X = 106, PITCH_X = 158;
constexpr int32_t CELL_W = 50, CELL_H = 42, HALF_H = 21;

constexpr gauge::Place SPEED_MODE = {5, THRUST_X, ROW_Y, CELL_W, HALF_H};  // SPD, MACH
constexpr gauge::Place ALT_ARMED = {7, ARMED_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place VOR_ARMED = {8, ARMED_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place ILS_ARMED = {9, ARMED_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place LOC_ARMED = {10, ARMED_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place LND_ARMED = {11, ARMED_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place HDG_HLD = {12, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place HDG_SEL = {13, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place VOR_TRK = {14, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place LOC_TRK = {15, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place NAV_TRK = {16, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place TAKEOFF_ROLL = {17, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place VERT_SPD = {18, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place TAKEOFF_PITCH = {19, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place ALT_HLD = {20, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place GS_TRK = {21, PITCH_X, ROW_Y, CELL_W, CELL_H};
// EPR T/O, EPR, EPR G/A, EPR MCT, EPR CL, EPR CR.
constexpr gauge::Place EPR_LEGEND = {22, THRUST_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place HUNDREDS_DRUM = {28, THRUST_X + 10, ROW_Y + 24, 10, 15};
constexpr gauge::Place TENS_DRUM = {29, THRUST_X + 20, ROW_Y + 24, 10, 15};
constexpr gauge::Place UNITS_DRUM = {30, THRUST_X + 30, ROW_Y + 24, 10, 15};
constexpr gauge::Place AUTOLAND_ROLL = {31, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place AUTOLAND_PITCH = {32, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place ALIGN = {33, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place FLARE = {34, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place RETARD = {35, THRUST_X, ROW_Y, CELL_W, HALF_H};
constexpr gauge::Place ROLLOUT_ROLL = {36, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place ROLLOUT_PITCH = {37, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place GO_AROUND_ARMED = {38, ARMED_X, ROW_Y, CELL_W, CELL_H};  // AUT G/A, F/D G/A
constexpr gauge::Place GO_AROUND_ROLL = {40, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place GO_AROUND_PITCH = {41, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place CLAMP = {42, THRUST_X, ROW_Y, CELL_W, HALF_H};
constexpr gauge::Place NO_FLARE = {43, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place FLAP_LIMIT = {44, THRUST_X, ROW_Y, CELL_W, HALF_H};  // FLAP LIM, SLAT LIM
constexpr gauge::Place VNAV = {46, PITCH_X, ROW_Y, CELL_W, CELL_H};         // VNAV LVL, VNAV DES
constexpr gauge::Place WING_LEVEL = {48, ROLL_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place TURBULENCE = {49, PITCH_X, ROW_Y, CELL_W, CELL_H};
constexpr gauge::Place AP_LEGEND = {50, 185, 2, 22, 30};  // AP 1, AP 1 with AP 2
constexpr gauge::Place NO_AUTOLAND = {52, 2, 2, 60, 13};
// The whole legend row: every segment lit, AUTO LND PRE FLT TEST, WIND SHR.
constexpr gauge::Place FULL_ROW = {53, THRUST_X, ROW_Y, 206, CELL_H};

// Click boxes.
constexpr gauge::Place RESET_BUTTON = gauge::area(146, 2, 34, 13);
constexpr gauge::Place PITCH_COLUMN = gauge::area(PITCH_X, ROW_Y, CELL_W, CELL_H);
}  // namespace ryxapstatus_layout
