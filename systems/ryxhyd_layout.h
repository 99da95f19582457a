// Where everything of the small hydraulic panel lies (face 152 by 234): the L and R ENG pump
// switches on the upper row, TRANS and AUX on the lower one.
#pragma once

#include "hydpanel_layout.h"

namespace ryxhyd_layout {

using namespace hydpanel_layout;

constexpr Place FACE = {1, 0, 0, 152, 234};
constexpr Place LIT_LEGENDS = {2, 0, 0, 152, 234};

// The two ENG switches show the same three pictures: OFF (down), LOW (centre), HI (up).
constexpr Place L_ENG_SWITCH = switch_at(3, 26, 44);
constexpr Place R_ENG_SWITCH = switch_at(3, 98, 44);
constexpr Place AUX_SWITCH = switch_at(6, 98, 150);    // OFF (down), ON (up)
constexpr Place TRANS_SWITCH = switch_at(8, 26, 150);  // OFF (down), ON (up)

}  // namespace ryxhyd_layout
