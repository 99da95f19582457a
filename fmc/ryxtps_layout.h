// Where everything of the takeoff performance cards lies, for the whole family: the LANDING and
// TAKEOFF cards that every card shows, and the keypad, PRINTER button and load sheet of the cards
// with the keyed take-off weight. Every card picture covers the whole face. Figures are strings
// drawn on the cards; their rows are 22 pixels apart.
#pragma once

#include "elements.h"

namespace ryxtps_layout {

constexpr gauge::Place FACE = {1, 0, 0, 342, 319};

// ---- The LANDING card ------------------------------------------------------------------------

constexpr gauge::Place LANDING_CARD = {2, 0, 0, 342, 319};
constexpr gauge::Place TAKEOFF_BUTTON = {3, 171, 258, 165, 24};  // also the TAKEOFF click strip

// The landing-weight line: the weight in thousands, then its three zeros and the unit. A string is
// centred in its box on its advance, so each box is as wide as its widest text ("160," and
// "000 LBS", bold at the boxes' height). A weight under 100 prints with a leading space (" 89,"),
// whose advance is half a digit's: centred, its comma ends a quarter of a digit short of a
// three-digit weight's. The units' box starts 2 px inside the weight's, so that after " 89," the
// zeros stand a letter's gap off the comma, and after "160," they follow it closely without
// running into it: both read as one figure, "89,000" and "160,000".
constexpr gauge::Place LANDING_WEIGHT_KLB = gauge::area(128, 25, 32, 20);
constexpr int32_t LANDING_WEIGHT_UNITS_OVERLAP = 2;
constexpr gauge::Place LANDING_WEIGHT_UNITS =
    gauge::area(LANDING_WEIGHT_KLB.x + LANDING_WEIGHT_KLB.width - LANDING_WEIGHT_UNITS_OVERLAP, LANDING_WEIGHT_KLB.y, 65,
                LANDING_WEIGHT_KLB.height);
constexpr gauge::Place LANDING_WEIGHT_DOWN = gauge::area(6, 24, 165, 22);
constexpr gauge::Place LANDING_WEIGHT_UP = gauge::area(171, 24, 165, 22);

constexpr gauge::Place landing_speed(int32_t row) { return gauge::area(232, 53 + 22 * row, 70, 18); }
constexpr gauge::Place RET_SPEED = landing_speed(0);
constexpr gauge::Place EXT_SPEED = landing_speed(1);
constexpr gauge::Place FLAP11_SPEED = landing_speed(2);
constexpr gauge::Place FLAP15_SPEED = landing_speed(3);
constexpr gauge::Place FLAP28_SPEED = landing_speed(4);
constexpr gauge::Place FLAP40_SPEED = landing_speed(5);
constexpr gauge::Place VREF28_SPEED = landing_speed(6);
constexpr gauge::Place VREF40_SPEED = landing_speed(7);

// ---- The TAKEOFF card: two columns of figures, then the speeds --------------------------------

constexpr gauge::Place TAKEOFF_CARD = {4, 0, 0, 342, 319};

constexpr gauge::Place CARD_DAY = gauge::area(84, 26, 34, 18);
constexpr gauge::Place CARD_TIME = gauge::area(118, 26, 52, 18);
constexpr gauge::Place TEMP_F = gauge::area(216, 26, 50, 18);
constexpr gauge::Place TEMP_C = gauge::area(266, 26, 40, 18);

constexpr gauge::Place left_figure(int32_t row) { return gauge::area(96, 49 + 22 * row, 64, 18); }
constexpr gauge::Place right_figure(int32_t row) { return gauge::area(262, 49 + 22 * row, 66, 18); }
constexpr gauge::Place PTOW = left_figure(0);
constexpr gauge::Place TOW_CG = left_figure(1);
constexpr gauge::Place STAB_TRIM = left_figure(2);
constexpr gauge::Place ORET_SPEED = left_figure(3);
constexpr gauge::Place MM_SPEED = left_figure(4);
constexpr gauge::Place ASSUMED_EPR = left_figure(5);
constexpr gauge::Place ATOW = right_figure(0);
constexpr gauge::Place ZFW = right_figure(1);
constexpr gauge::Place FUEL = right_figure(2);
constexpr gauge::Place MAX_EPR = right_figure(3);
constexpr gauge::Place RSV_EPR = right_figure(4);
constexpr gauge::Place ASSUMED_TEMP = right_figure(5);

constexpr gauge::Place takeoff_speed(int32_t column) { return gauge::area(14 + 80 * column, 199, 64, 18); }
constexpr gauge::Place V1 = takeoff_speed(0);
constexpr gauge::Place VR = takeoff_speed(1);
constexpr gauge::Place V2 = takeoff_speed(2);
constexpr gauge::Place EXT = takeoff_speed(3);
constexpr gauge::Place MTOW = gauge::area(262, 231, 66, 18);

// The PTOW line opens the keypad; the right column's weights and EPR open the load sheet.
constexpr gauge::Place PTOW_FIELD = gauge::area(6, 47, 163, 22);
constexpr gauge::Place TAKEOFF_DATA_RIGHT = gauge::area(171, 47, 165, 112);

// ---- Buttons along the lower edge ------------------------------------------------------------

constexpr gauge::Place PRINTER_BUTTON = {6, 6, 287, 56, 26};
constexpr gauge::Place LANDING_BUTTON = gauge::area(68, 287, 92, 26);
constexpr gauge::Place SET_BUGS_BUTTON = gauge::area(234, 287, 102, 26);  // TPS on the load sheet
// The reduced card has no PRINTER button: its LANDING button takes the whole lower left.
constexpr gauge::Place WIDE_LANDING_BUTTON = gauge::area(6, 287, 154, 26);

// ---- The keypad over the left column: keys 1 to 9, then 0 and ENTER, the entry window last -----

constexpr gauge::Place KEYPAD = {5, 8, 72, 160, 210};
constexpr gauge::Place key(int32_t column, int32_t row) { return gauge::area(14 + 52 * column, 78 + 42 * row, 46, 36); }
constexpr gauge::Place digit_key(int32_t d) { return d == 0 ? key(0, 3) : key((d - 1) % 3, (d - 1) / 3); }
constexpr gauge::Place ENTER_KEY = gauge::area(66, 204, 98, 36);
constexpr gauge::Place KEYPAD_ENTRY = gauge::area(14, 250, 148, 26);

// ---- The LOAD CLOSEOUT sheet: one column of figures --------------------------------------------

constexpr gauge::Place LOAD_SHEET = {7, 0, 0, 342, 319};
constexpr gauge::Place sheet_figure(int32_t row) { return gauge::area(220, 26 + 22 * row, 100, 18); }
constexpr gauge::Place PRINT_TIME = sheet_figure(0);
constexpr gauge::Place SHEET_TOW = sheet_figure(1);
constexpr gauge::Place SHEET_FOB = sheet_figure(2);
constexpr gauge::Place SHEET_ZFW = sheet_figure(3);
constexpr gauge::Place SHEET_STAB = sheet_figure(4);
constexpr gauge::Place SHEET_CG = sheet_figure(5);
constexpr gauge::Place SHEET_PAX = sheet_figure(6);
constexpr gauge::Place SHEET_PAX_WEIGHT = sheet_figure(7);
constexpr gauge::Place SHEET_CARGO = sheet_figure(8);
constexpr gauge::Place SHEET_EOW = sheet_figure(9);

}  // namespace ryxtps_layout
