// Where everything of the two ELECTRIC panels lies (face 165 by 208): under the title the
// test-only group (AC CROSSTIE LOCKOUT, a blank lamp, DC TRANSFER BUS OFF), APU GEN OFF, the AC
// buses, the generators, the CSDs, DC BUS OFF with EMER LIGHT NOT ARMED, and a bottom row that
// differs between the two panels.
#pragma once

#include "lamp_panel_layout.h"

namespace ryxannelec_layout {

using namespace lamp_panel_layout;

constexpr Place FACE = {1, 0, 0, PANEL_WIDTH, 208};
constexpr Place TITLE_GLOW = title_glow_at(2);
constexpr Place TEST_ONLY_TOP = group_at(3, 0, 1);
constexpr Place APU_GEN_OFF = centred_lamp_at(5, 1);
constexpr Place L_AC_BUS_OFF = lamp_at(7, 0, 2);
constexpr Place R_AC_BUS_OFF = lamp_at(9, 1, 2);
constexpr Place L_GEN_OFF = lamp_at(11, 0, 3);
constexpr Place R_GEN_OFF = lamp_at(13, 1, 3);
constexpr Place L_CSD_OIL = lamp_at(15, 0, 4);
constexpr Place R_CSD_OIL = lamp_at(17, 1, 4);
constexpr Place DC_BUS_OFF = lamp_at(19, 0, 5);
constexpr Place EMER_LIGHT_NOT_ARMED = lamp_at(21, 1, 5);
constexpr int32_t BOTTOM_ROW = 6;

}  // namespace ryxannelec_layout
