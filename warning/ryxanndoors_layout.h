// Where everything the two DOORS panels share lies (face 165 by 209). Left column: two rows that
// differ between the panels, FWD CABIN DOOR, the test-only group of AFT CABIN DOOR, AFT GALLEY DOOR
// and FWD STAIRWAY DOOR, and AFT STAIRWAY DOOR at the bottom. Right column: the test-only group of
// the cargo, compartment and forward galley doors, two of them under INOPERATIVE placards, and
// PRINTER MESSAGE at the bottom. The two door lamps are also their click boxes.
#pragma once

#include "lamp_panel_layout.h"

namespace ryxanndoors_layout {

using namespace lamp_panel_layout;

constexpr int32_t LEFT = 0, RIGHT = 1;

constexpr Place FACE = {1, 0, 0, PANEL_WIDTH, 209};
constexpr Place TITLE_GLOW = title_glow_at(2);
constexpr Place FWD_CABIN_DOOR = lamp_at(3, LEFT, 2);
// AFT CARGO DOOR, MID CARGO DOOR, FWD CARGO DOOR, ELEC COMP DOOR, ACCESS COMP DOOR, FWD GALLEY DOOR.
constexpr Place TEST_ONLY_RIGHT = column_group_at(5, RIGHT, 0, 6);
// AFT CABIN DOOR, AFT GALLEY DOOR, FWD STAIRWAY DOOR.
constexpr Place TEST_ONLY_LEFT = column_group_at(7, LEFT, 3, 3);
constexpr Place AFT_STAIRWAY_DOOR = lamp_at(9, LEFT, 6);
// Bitmaps 11 to 14 are the panels' own lamps in the two top rows of the left column.
constexpr int32_t TOP_ROWS_BITMAP = 11;
constexpr Place FWD_CARGO_PLACARD = lamp_at(15, RIGHT, 2);
constexpr Place AFT_CARGO_PLACARD = lamp_at(16, RIGHT, 0);
constexpr Place PRINTER_MESSAGE = lamp_at(17, RIGHT, 6);

}  // namespace ryxanndoors_layout
