// Where everything of the engine-start and fuel-pump strip lies (face 445 by 143). ENG on the left:
// START PUMP, the IGN selector and the PNEU PRESS dial on top, the guarded L and R START switches
// and the two FUEL HEAT switches below. FUEL TANKS on the right: the AFT PUMPS row over the FWD
// PUMPS row, each LEFT, CTR and RIGHT.
#pragma once

#include "elements.h"

namespace ryxfuelpanel_layout {

using gauge::area;
using gauge::mark;
using gauge::Place;
using gauge::Scale;

constexpr Place FACE = {1, 0, 0, 445, 143};
constexpr Place LIT_LEGENDS = {2, 0, 0, 445, 143};
constexpr Place DIAL_FACE = {3, 148, 20, 60, 64};
constexpr Place DIAL_LIT = {4, 148, 20, 60, 64};

// A two-picture lever switch (0 up at OFF, 1 down at ON), also its own click box.
constexpr int32_t LEVER_WIDTH = 22, LEVER_HEIGHT = 30;
constexpr int32_t PUMP_LEVER_BITMAP = 12;
constexpr Place lever_at(int32_t bitmap, int32_t x, int32_t y) { return {bitmap, x, y, LEVER_WIDTH, LEVER_HEIGHT}; }
constexpr Place pump_at(int32_t x, int32_t y) { return lever_at(PUMP_LEVER_BITMAP, x, y); }

constexpr Place START_PUMP_SWITCH = lever_at(5, 20, 34);

// The IGN knob turns about its centre (the place's x, y); its pointer is drawn towards the right.
constexpr gauge::PixPoint IGN_CENTRE = {96, 52};
constexpr Place IGN_KNOB = {7, IGN_CENTRE.x, IGN_CENTRE.y, 28, 28, 14, 14};
// The positions lie clockwise SYS A, OFF, SYS B, BOTH, OVRD, 45 degrees apart with OFF straight up;
// listed here in the order of their values, 0 OFF to 4 SYS A.
constexpr gauge::PixPoint ign_point(int32_t dx, int32_t dy) { return {IGN_CENTRE.x + dx, IGN_CENTRE.y + dy}; }
constexpr Scale<5> IGN_SCALE = {{mark(ign_point(0, -14), 0), mark(ign_point(10, -10), 1), mark(ign_point(14, 0), 2),
                                 mark(ign_point(10, 10), 3), mark(ign_point(-10, -10), 4)}};

// The PNEU PRESS needle turns about the dial's centre through 270 degrees, 0 psi at half past seven
// and 60 at half past four: the duct's normal 32 psi reads just past twelve o'clock, mid-dial, and
// the 18 psi the starters leave it at reads low.
constexpr gauge::PixPoint DIAL_CENTRE = {DIAL_FACE.x + 30, DIAL_FACE.y + 30};
constexpr Place PNEU_NEEDLE = {8, DIAL_CENTRE.x, DIAL_CENTRE.y, 26, 6, 4, 3};
constexpr double PNEU_SCALE_END = 60;
constexpr Scale<2> PNEU_SCALE = {{mark({DIAL_CENTRE.x - 18, DIAL_CENTRE.y + 18}, 0),
                                  mark({DIAL_CENTRE.x + 18, DIAL_CENTRE.y + 18}, PNEU_SCALE_END)}};

// The START switches: three pictures (guard closed, guard open at OFF, ON).
constexpr int32_t START_SWITCH_BITMAP = 9;
constexpr Place L_START_SWITCH = {START_SWITCH_BITMAP, 16, 92, 28, 40};
constexpr Place R_START_SWITCH = {START_SWITCH_BITMAP, 58, 92, 28, 40};

constexpr Place FUEL_HEAT_L = pump_at(128, 98);
constexpr Place FUEL_HEAT_R = pump_at(170, 98);

// FUEL TANKS columns and rows.
constexpr int32_t TANK_COLUMNS[] = {262, 323, 384};
constexpr int32_t AFT_ROW = 40, FWD_ROW = 98;
constexpr Place AFT_LEFT = pump_at(TANK_COLUMNS[0], AFT_ROW);
constexpr Place AFT_CTR = pump_at(TANK_COLUMNS[1], AFT_ROW);
constexpr Place AFT_RIGHT = pump_at(TANK_COLUMNS[2], AFT_ROW);
constexpr Place FWD_LEFT = pump_at(TANK_COLUMNS[0], FWD_ROW);
constexpr Place FWD_CTR = pump_at(TANK_COLUMNS[1], FWD_ROW);
constexpr Place FWD_RIGHT = pump_at(TANK_COLUMNS[2], FWD_ROW);

// Click boxes: the IGN knob's halves either side of its centre, each START switch's upper and lower
// halves.
constexpr Place IGN_LEFT_BOX = area(IGN_CENTRE.x - 18, IGN_CENTRE.y - 18, 18, 36);
constexpr Place IGN_RIGHT_BOX = area(IGN_CENTRE.x, IGN_CENTRE.y - 18, 18, 36);
constexpr Place upper_half(const Place& p) { return area(p.x, p.y, p.width, p.height / 2); }
constexpr Place lower_half(const Place& p) { return area(p.x, p.y + p.height / 2, p.width, p.height / 2); }
constexpr Place L_START_UPPER = upper_half(L_START_SWITCH);
constexpr Place L_START_LOWER = lower_half(L_START_SWITCH);
constexpr Place R_START_UPPER = upper_half(R_START_SWITCH);
constexpr Place R_START_LOWER = lower_half(R_START_SWITCH);

}  // namespace ryxfuelpanel_layout
