// Where everything of the second miscellaneous lamp panel lies (face 167 by 194, no title strip),
// row by row in the order of the chain: RUDDER TRAVEL UNRESTRICTED with AUTO SPOILER DO NOT USE,
// MACH TRIM INOP with APU OIL TEMP HIGH, APU OIL PRESS LOW with FIRE DETECTOR LOOP, the row of
// three lamps (TRANSPONDER INOP a full lamp wide, two narrow blank ones beside it), SPEED BRAKE
// EXTENDED with STALL IND FAILURE, GPWS FAIL alone, and the two air-conditioning supply lamps.
#pragma once

#include "lamp_panel_layout.h"

namespace ryxannmisc2s_layout {

using namespace lamp_panel_layout;

constexpr UntitledGrid GRID = {167, 4};

constexpr Place FACE = {1, 0, 0, GRID.panel_width, 194};
constexpr Place RUDDER_TRAVEL_UNRESTRICTED = GRID.lamp_at(2, 0, 0);
constexpr Place AUTO_SPOILER_DO_NOT_USE = GRID.lamp_at(4, 1, 0);
constexpr Place MACH_TRIM_INOP = GRID.lamp_at(6, 0, 1);
constexpr Place APU_OIL_TEMP_HIGH = GRID.lamp_at(8, 1, 1);
constexpr Place APU_OIL_PRESS_LOW = GRID.lamp_at(10, 0, 2);
constexpr Place FIRE_DETECTOR_LOOP = GRID.lamp_at(12, 1, 2);
constexpr Place TRANSPONDER_ROW = GRID.group_at(14, 3, 1);
constexpr Place SPEED_BRAKE_EXTENDED = GRID.lamp_at(16, 0, 4);
constexpr Place STALL_IND_FAILURE = GRID.lamp_at(18, 1, 4);
constexpr Place GPWS_FAIL = GRID.centred_lamp_at(20, 5);
constexpr Place AIR_COND_SUPPLY_TEMP_HI = GRID.group_at(22, 6, 1);

}  // namespace ryxannmisc2s_layout
