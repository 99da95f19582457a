// Where everything of the first miscellaneous lamp panel lies (face 163 by 195, no title strip),
// row by row in the order of the chain: two blank lamps, TAIL COMP TEMP HI with APU FIRE, DC EMER
// BUS OFF with CABIN ALT, AC EMER BUS OFF with YAW DAMP OFF, the CAWS FAIL and AUTO SLAT FAIL
// pair, a pair of blank lamps, and a blank lamp beside WINDSHEAR INOP.
#pragma once

#include "lamp_panel_layout.h"

namespace ryxannmisc1s_layout {

using namespace lamp_panel_layout;

constexpr UntitledGrid GRID = {163, 4};

constexpr Place FACE = {1, 0, 0, GRID.panel_width, 195};
constexpr Place BLANK_TOP_LEFT = GRID.lamp_at(2, 0, 0);
constexpr Place BLANK_TOP_RIGHT = GRID.lamp_at(4, 1, 0);
constexpr Place TAIL_COMP_TEMP_HI = GRID.lamp_at(6, 0, 1);
constexpr Place APU_FIRE = GRID.lamp_at(8, 1, 1);
constexpr Place DC_EMER_BUS_OFF = GRID.lamp_at(10, 0, 2);
constexpr Place CABIN_ALT = GRID.lamp_at(12, 1, 2);
constexpr Place AC_EMER_BUS_OFF = GRID.lamp_at(14, 0, 3);
constexpr Place YAW_DAMP_OFF = GRID.lamp_at(16, 1, 3);
constexpr Place CAWS_AUTO_SLAT_FAIL = GRID.group_at(18, 4, 1);
constexpr Place BLANK_PAIR = GRID.group_at(20, 5, 1);
constexpr Place BLANK_BOTTOM = GRID.lamp_at(22, 0, 6);
constexpr Place WINDSHEAR_INOP = GRID.lamp_at(24, 1, 6);

}  // namespace ryxannmisc1s_layout
